// The bridge on the engine's pages: put among a page's scripts, run, and
// handed the program's commands. See page_bridge.h.

#include <QJsonDocument>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include "bridge_internal.h"

namespace {

// Name of the bridge script among a page's scripts.
constexpr char kBridgeScriptName[] = "tessaly-bridge";

}  // namespace

namespace plat::detail {

void InsertBridgeScript(QWebEnginePage& page, const QString& source) {
    QWebEngineScript script;
    script.setName(QString::fromLatin1(kBridgeScriptName));
    // Runs before the document's own scripts, so the bridge is there when they start.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // A world apart from the page's own scripts. The commands below run in the same one, or they
    // would not find tessalyPage.
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(source);
    page.scripts().insert(script);
}

void SetBridgeScript(QWebEnginePage& page, const QString& source) {
    QWebEngineScriptCollection& scripts = page.scripts();
    // The list found holds copies, so removing and inserting inside the loop does not disturb it.
    for (const QWebEngineScript& s : scripts.find(QString::fromLatin1(kBridgeScriptName))) {
        // The copy keeps the name, injection point and world; the new source reaches the page only
        // by inserting it again.
        QWebEngineScript updated = s;
        scripts.remove(s);
        updated.setSourceCode(source);
        scripts.insert(updated);
    }
}

void RunBridgeScript(QWebEnginePage& page, DWORD hostFlags) {
    // The first-paint command is left at its default, null, so this run does not repeat those
    // writes.
    page.runJavaScript(BridgeSource(hostFlags), QWebEngineScript::ApplicationWorld);
}

void RunInBridgeWorld(QWebEnginePage* page, const QJsonObject& command) {
    if (!page) return;
    QString json = QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact));
    // The typeof test turns this into a no-op, not a ReferenceError, in a document where the
    // bridge has not run.
    page->runJavaScript(
        QStringLiteral("typeof tessalyPage !== 'undefined' && tessalyPage.apply(%1);").arg(json),
        QWebEngineScript::ApplicationWorld);
}

void AskBridgeToTellDrawn(QWebEnginePage& page) {
    page.runJavaScript(
        QStringLiteral("typeof tessalyPage !== 'undefined' && tessalyPage.tellDrawn();"),
        QWebEngineScript::ApplicationWorld);
}

std::string ScriptResultText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
        case QMetaType::Bool:
            return v.toBool() ? "true" : "false";
        case QMetaType::Double: {
            double d = v.toDouble();
            // 3.0 equals its whole part and gives "3"; 2.5 does not and stays "2.5".
            if (d == static_cast<double>(static_cast<long long>(d)))
                return std::to_string(static_cast<long long>(d));
            return v.toString().toStdString();
        }
        // The engine hands whole numbers over as integers of either width.
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::QString:
            return v.toString().toStdString();
        default:
            break;
    }
    // Lists and maps end up here: a list of 1 and 2 gives [1,2].
    return QJsonDocument::fromVariant(v).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace plat::detail
