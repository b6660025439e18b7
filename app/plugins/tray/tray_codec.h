#pragma once

#include "app/plugins/tray/tray_spec.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace plugins {

// A menu in the tray channel's wire form, with the items its ids stand for.
struct EncodedTray {
    QString toolTip;
    QVariantList menu;
    QHash<qint64, TrayMenuItem> items;
    // The icon, tooltip and menu as one text: equal exactly when the native side would show
    // the same thing.
    QString signature;
};

class TrayCodec final {
public:
    // Ids run from here in menu order, separators included. They restart on every encoding,
    // so an unchanged menu keeps its ids and its signature.
    static constexpr qint64 kFirstId = 1024;

    TrayCodec() = delete;

    [[nodiscard]] static EncodedTray encode(const TraySpec& spec);
};

} // namespace plugins
