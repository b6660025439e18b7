#include "app/plugins/proxy/native/proxy_setting_key.h"

namespace plugins::proxy_keys {
namespace {

ProxySettingKey protocolKey(const char* protocol, const char* key, const char* defaultValue)
{
    return {kProxySchema + QLatin1Char('.') + QLatin1String(protocol), QLatin1String(key),
            QLatin1String(defaultValue)};
}

} // namespace

const std::vector<ProxySettingKey>& all()
{
    static const std::vector<ProxySettingKey> keys{
        kMode,
        kAutoconfigUrl,
        kIgnoreHosts,
        protocolKey("http", "host", "''"),
        protocolKey("http", "port", "8080"),
        protocolKey("http", "use-authentication", "false"),
        protocolKey("https", "host", "''"),
        protocolKey("https", "port", "0"),
        protocolKey("ftp", "host", "''"),
        protocolKey("ftp", "port", "0"),
        protocolKey("socks", "host", "''"),
        protocolKey("socks", "port", "0"),
    };
    return keys;
}

} // namespace plugins::proxy_keys
