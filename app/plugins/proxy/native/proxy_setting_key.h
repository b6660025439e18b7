#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace plugins {

// One desktop proxy setting: its schema, its key, and the value the desktop gives it when
// nobody has set it, all as GVariant text.
struct ProxySettingKey {
    QString schema;
    QString key;
    QString defaultValue;

    [[nodiscard]] QString path() const { return schema + QLatin1Char('/') + key; }
    friend bool operator==(const ProxySettingKey&, const ProxySettingKey&) = default;
};

// Settings to write, in the order they are written.
using ProxySettingWrites = std::vector<std::pair<ProxySettingKey, QString>>;

namespace proxy_keys {

inline const QString kProxySchema = QStringLiteral("org.gnome.system.proxy");

inline const ProxySettingKey kMode{kProxySchema, QStringLiteral("mode"), QStringLiteral("'none'")};
inline const ProxySettingKey kAutoconfigUrl{kProxySchema, QStringLiteral("autoconfig-url"),
                                            QStringLiteral("''")};
inline const ProxySettingKey kIgnoreHosts{kProxySchema, QStringLiteral("ignore-hosts"),
                                          QStringLiteral("['localhost', '127.0.0.0/8', '::1']")};

// Every setting that enabling the proxy writes, hence every setting saved before it does.
[[nodiscard]] const std::vector<ProxySettingKey>& all();

} // namespace proxy_keys
} // namespace plugins
