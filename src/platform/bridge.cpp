// The bridge between a page and the program: its script made ready for a
// page, its messages read. See page_bridge.h.

#include "platform/page_bridge.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <random>

#include "bridge_internal.h"

// bridge.js, made part of the program by the build.
extern const char kBridgeScript[];

namespace {

std::uint64_t CountOf(const QJsonObject& o, const char* name) {
    const double v = o.value(QLatin1String(name)).toDouble();
    return v > 0 ? static_cast<std::uint64_t>(v) : 0;
}

}  // namespace

namespace plat::detail {

// Made anew in every run, and never shown to a page's own scripts.
const QString& BridgeMessageKey() {
    static const QString key = [] {
        std::random_device source;
        QString text = QStringLiteral("tessaly:");
        for (int i = 0; i < 4; ++i) text += QString::number(source(), 16) + QLatin1Char('.');
        return text;
    }();
    return key;
}

QString BridgeSource(DWORD hostFlags, const QString& first) {
    QString script = QString::fromUtf8(kBridgeScript);
    script.replace(QStringLiteral("@FLAGS@"), QString::number(hostFlags));
    script.replace(QStringLiteral("@KEY@"), BridgeMessageKey());
    // Last: the command's texts are the program's values, left as they are.
    script.replace(QStringLiteral("@FIRST@"), first);
    return script;
}

}  // namespace plat::detail

namespace plat {

PageMessage ParsePageMessage(const std::string& json) {
    PageMessage msg;
    QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    msg.type = o.value(QStringLiteral("type")).toString().toStdString();
    msg.gen = CountOf(o, "gen");
    msg.doc = o.value(QStringLiteral("doc")).toString().toStdString();
    msg.seq = CountOf(o, "seq");
    QJsonObject fields = o.value(QStringLiteral("fields")).toObject();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        msg.fields.emplace_back(it.key().toStdString(), it.value().toString().toStdString());
    }
    for (const QJsonValue& v : o.value(QStringLiteral("path")).toArray()) {
        QJsonObject e = v.toObject();
        msg.path.push_back({e.value(QStringLiteral("id")).toString().toStdString(),
                            e.value(QStringLiteral("cls")).toString().toStdString()});
    }
    return msg;
}

std::string BridgeScriptFor(std::uint32_t hostFlags, const std::string& first) {
    return detail::BridgeSource(hostFlags, QString::fromStdString(first)).toStdString();
}

std::optional<std::string> BridgeMessageIn(const std::string& consoleLine) {
    const QString line = QString::fromStdString(consoleLine);
    const QString& key = detail::BridgeMessageKey();
    if (!line.startsWith(key)) return std::nullopt;
    return line.mid(key.size()).toStdString();
}

}  // namespace plat
