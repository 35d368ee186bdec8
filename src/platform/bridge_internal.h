#pragma once
// The bridge (page_bridge.h) on the engine's pages.

#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <string>

#include "platform/types.h"

class QWebEnginePage;

namespace plat::detail {

// The bridge's script with these host flags and first-paint command.
QString BridgeSource(DWORD hostFlags, const QString& first = QStringLiteral("null"));
// The key that marks the bridge's messages in this run.
const QString& BridgeMessageKey();

// Puts the bridge among the scripts every document of the page starts with.
void InsertBridgeScript(QWebEnginePage& page, const QString& source);
// Replaces the bridge the page's later documents start with.
void SetBridgeScript(QWebEnginePage& page, const QString& source);
// Runs the bridge's own script now, in the document shown (the engine does
// not run a page's document-creation scripts for every document).
void RunBridgeScript(QWebEnginePage& page, DWORD hostFlags);
// Hands a command to the bridge of the document shown.
void RunInBridgeWorld(QWebEnginePage* page, const QJsonObject& command);
// Asks the bridge to report once what the page shows has been drawn.
void AskBridgeToTellDrawn(QWebEnginePage& page);

// A script's result as text: "" for undefined and null, whole numbers
// without a fraction, anything else as JSON.
std::string ScriptResultText(const QVariant& v);

}  // namespace plat::detail
