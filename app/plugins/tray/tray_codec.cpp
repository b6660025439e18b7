#include "app/plugins/tray/tray_codec.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace plugins {
namespace {

// The next id of one encoding.
class TrayIdAllocator final {
public:
    qint64 next() { return m_next++; }

private:
    qint64 m_next = TrayCodec::kFirstId;
};

void putLabelled(QVariantMap& map, const std::string& label,
                 const std::optional<std::string>& detail, bool enabled)
{
    map.insert(QStringLiteral("label"), QString::fromStdString(label));
    if (detail && !detail->empty())
        map.insert(QStringLiteral("detail"), QString::fromStdString(*detail));
    map.insert(QStringLiteral("enabled"), enabled);
}

QVariantMap trayItemMap(qint64 id, const TrayMenuItem& item)
{
    QVariantMap map{{QStringLiteral("id"), id}};
    if (std::holds_alternative<TrayMenuSeparator>(item)) {
        map.insert(QStringLiteral("type"), QStringLiteral("separator"));
    } else if (const auto* checkbox = std::get_if<TrayMenuCheckbox>(&item)) {
        map.insert(QStringLiteral("type"), QStringLiteral("checkbox"));
        putLabelled(map, checkbox->label, checkbox->detail, checkbox->enabled);
        map.insert(QStringLiteral("checked"), checkbox->checked);
    } else {
        const auto& action = std::get<TrayMenuAction>(item);
        map.insert(QStringLiteral("type"), QStringLiteral("action"));
        putLabelled(map, action.label, action.detail, action.enabled);
    }
    return map;
}

} // namespace

EncodedTray TrayCodec::encode(const TraySpec& spec)
{
    EncodedTray encoded;
    encoded.toolTip = QString::fromStdString(spec.toolTip);
    TrayIdAllocator ids;
    for (const TrayMenuItem& item : spec.menu) {
        const qint64 id = ids.next();
        encoded.items.insert(id, item);
        encoded.menu.append(trayItemMap(id, item));
    }
    const QVariantMap icon{{QStringLiteral("asset"), QString::fromStdString(spec.icon.asset)},
                           {QStringLiteral("isTemplate"), spec.icon.isTemplate},
                           {QStringLiteral("size"), spec.icon.size},
                           {QStringLiteral("position"), QStringLiteral("leading")}};
    const QVariantMap whole{{QStringLiteral("icon"), icon},
                            {QStringLiteral("toolTip"), encoded.toolTip},
                            {QStringLiteral("menu"), encoded.menu}};
    encoded.signature = QString::fromUtf8(
        QJsonDocument(QJsonObject::fromVariantMap(whole)).toJson(QJsonDocument::Compact));
    return encoded;
}

} // namespace plugins
