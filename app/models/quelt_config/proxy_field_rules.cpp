#include "app/models/quelt_config/proxy_field_rules.h"

#include "app/models/quelt_config/ip_version.h"

#include <algorithm>
#include <initializer_list>

namespace models {
namespace {

std::vector<std::string_view> ipVersionChoices()
{
    std::vector<std::string_view> texts;
    for (const auto& entry : records::kWireTable<IpVersion>.entries)
        texts.push_back(entry.text);
    return texts;
}

using enum ProxyField;
using Types = std::initializer_list<std::string_view>;
using Texts = std::vector<std::string_view>;

template <typename List>
bool contains(const List& list, std::string_view text)
{
    return std::ranges::find(list, text) != std::ranges::end(list);
}

bool isOneOf(std::string_view type, Types types)
{
    return std::ranges::find(types, type) != types.end();
}

std::vector<ProxyField> requiredOf(std::string_view type)
{
    if (type == "ss")
        return {Cipher, Password};
    if (type == "ssr")
        return {Cipher, Protocol, Obfs, Password};
    if (type == "vmess")
        return {Cipher, AlterId, Uuid};
    if (type == "vless")
        return {Uuid};
    if (type == "tuic")
        return {Uuid, Password};
    if (isOneOf(type, {"trojan", "anytls", "hysteria2"}))
        return {Password};
    if (type == "hysteria")
        return {Up, Down, AuthStr};
    if (type == "snell")
        return {Psk};
    if (type == "sudoku")
        return {Key};
    if (isOneOf(type, {"wireguard", "masque"}))
        return {PrivateKey, PublicKey};
    if (type == "mieru")
        return {Transport, Username, Password};
    if (isOneOf(type,
                {"socks5", "http", "ssh", "shadowquic", "trusttunnel", "gost-relay", "openvpn"}))
        return {Username, Password};
    return {};
}

bool isCredential(ProxyField field)
{
    return isOneOf(traitsOf(field).name,
                   {"username", "password", "uuid", "psk", "key", "privateKey", "authStr"});
}

Texts choicesFor(std::string_view type, ProxyField field)
{
    switch (field) {
    case Cipher:
        if (type == "ss")
            return {"aes-128-gcm",
                    "aes-192-gcm",
                    "aes-256-gcm",
                    "chacha20-ietf-poly1305",
                    "xchacha20-ietf-poly1305",
                    "2022-blake3-aes-128-gcm",
                    "2022-blake3-aes-256-gcm",
                    "2022-blake3-chacha20-poly1305",
                    "aes-128-ctr",
                    "aes-192-ctr",
                    "aes-256-ctr",
                    "aes-128-cfb",
                    "aes-192-cfb",
                    "aes-256-cfb",
                    "rc4-md5",
                    "chacha20-ietf",
                    "xchacha20",
                    "chacha20",
                    "none"};
        if (type == "ssr")
            return {"aes-128-ctr", "aes-192-ctr", "aes-256-ctr", "aes-128-cfb",
                    "aes-192-cfb", "aes-256-cfb", "rc4-md5",     "chacha20-ietf",
                    "xchacha20",   "chacha20",    "none"};
        if (type == "vmess")
            return {"auto", "aes-128-gcm", "chacha20-poly1305", "aes-128-cfb", "none", "zero"};
        return {};
    case Protocol:
        if (type == "ssr")
            return {"origin",           "auth_sha1_v4", "auth_aes128_md5",
                    "auth_aes128_sha1", "auth_chain_a", "auth_chain_b"};
        if (type == "hysteria")
            return {"udp", "wechat-video", "faketcp"};
        return {};
    case Obfs:
        if (type == "ssr")
            return {"plain",       "http_simple",        "http_post",
                    "random_head", "tls1.2_ticket_auth", "tls1.2_ticket_fastauth"};
        if (type == "hysteria2")
            return {"salamander", "gecko"};
        return {};
    case Transport:
        return {"TCP", "UDP"};
    case Network:
        if (type == "vmess")
            return {"tcp", "ws", "http", "h2", "grpc", "mekya", "mkcp"};
        if (type == "vless")
            return {"tcp", "ws", "http", "h2", "grpc", "xhttp"};
        if (type == "trojan")
            return {"tcp", "ws", "grpc"};
        return {};
    case Flow:
        return {"xtls-rprx-vision"};
    case ClientFingerprint:
        return {"chrome", "firefox", "safari",    "ios",        "android",  "edge", "360",
                "qq",     "random",  "chrome120", "firefox120", "safari16", "none"};
    case Plugin:
        return {"obfs", "v2ray-plugin", "gost-plugin", "shadow-tls", "restls", "jls", "kcptun"};
    case PluginVersionHint:
        return {"tls13", "tls12"};
    case PluginCrypt:
        return {"aes",   "aes-128", "aes-192", "aes-128-gcm", "salsa20", "blowfish", "twofish",
                "cast5", "3des",    "tea",     "xtea",        "xor",     "none",     "null"};
    case MkcpHeader:
        return {"none", "srtp", "utp", "wechat-video", "dtls", "wireguard"};
    case ObfsMode:
        return {"http", "tls", "shadow-tls", "restls", "jls"};
    case CongestionController:
        return {"cubic", "new_reno", "bbr", "bbr_meta_v1", "bbr_meta_v2"};
    case UdpRelayMode:
        return {"native", "quic"};
    case IpVersion:
        return ipVersionChoices();
    default:
        return {};
    }
}

// The plugin-opts keys that the plugin named by "plugin" takes.
Texts pluginOptions(std::string_view plugin)
{
    if (plugin == "obfs")
        return {"mode", "host"};
    if (plugin == "v2ray-plugin" || plugin == "gost-plugin")
        return {"mode", "host", "path", "tls", "mux", "skip-cert-verify"};
    if (plugin == "kcptun")
        return {"mode", "key", "crypt"};
    if (plugin == "shadow-tls")
        return {"host", "password", "version", "skip-cert-verify"};
    if (plugin == "restls")
        return {"host", "password", "version-hint", "restls-script", "skip-cert-verify"};
    if (plugin == "jls")
        return {"host", "username", "password"};
    return {};
}

std::string textOfKey(const CustomProxy& proxy, std::string_view key)
{
    const auto it = proxy.map().find(key);
    return it == proxy.map().end() ? std::string() : scalarText(*it).value_or(std::string());
}

bool transportSelected(const CustomProxy& proxy, std::string_view transport)
{
    const auto it = proxy.map().find("network");
    if (it == proxy.map().end() || !it->is_string() ||
        it->get_ref<const std::string&>() != transport)
        return false;
    return contains(choicesFor(proxy.type(), Network), transport);
}

bool appliesTo(const CustomProxy& proxy, ProxyField field)
{
    const std::string type = proxy.type();
    switch (field) {
    case Username:
    case Password:
    case Uuid:
    case Psk:
    case Key:
    case PublicKey:
    case AuthStr:
    case Cipher:
    case AlterId:
    case Transport:
        return false;
    case PrivateKey:
    case PrivateKeyPassphrase:
        return type == "ssh";
    case PreSharedKey:
    case AllowedIps:
        return type == "wireguard";
    case Obfs:
    case Up:
    case Down:
        return type == "hysteria2";
    case ObfsPassword:
        return type == "hysteria2" && proxy.valueAt(pathOf(Obfs)) != nullptr;
    case Protocol:
    case ObfsSecret:
        return type == "hysteria";
    case Network:
        return !choicesFor(type, Network).empty();
    case Flow:
        return type == "vless";
    case WsPath:
    case WsHost:
    case WsHeaders:
    case WsMaxEarlyData:
    case WsEarlyDataHeaderName:
    case WsHttpUpgrade:
        return transportSelected(proxy, "ws");
    case WsHttpUpgradeFastOpen: {
        const records::Json* upgrade = proxy.valueAt(pathOf(WsHttpUpgrade));
        return transportSelected(proxy, "ws") && upgrade && *upgrade == true;
    }
    case HttpMethod:
    case HttpPath:
    case HttpHost:
    case HttpHeaders:
        return transportSelected(proxy, "http");
    case H2Host:
    case H2Path:
        return transportSelected(proxy, "h2");
    case GrpcServiceName:
        return transportSelected(proxy, "grpc");
    case XhttpPath:
    case XhttpHost:
        return transportSelected(proxy, "xhttp");
    case MkcpSeed:
    case MkcpHeader:
        return transportSelected(proxy, "mkcp");
    case MekyaUrl:
        return transportSelected(proxy, "mekya");
    case Headers:
        return type == "http";
    case Tls:
        return isOneOf(type, {"socks5", "http", "vmess", "vless", "gost-relay"});
    case Sni:
        return isOneOf(type, {"http", "trojan", "hysteria", "hysteria2", "tuic", "shadowquic",
                              "gost-relay", "anytls", "masque", "trusttunnel"});
    case Servername:
        return isOneOf(type, {"vmess", "vless"});
    case Alpn:
        return isOneOf(type, {"vmess", "vless", "trojan", "hysteria", "hysteria2", "tuic",
                              "shadowquic", "anytls", "trusttunnel"});
    case SkipCertVerify:
        return isOneOf(type, {"socks5", "http", "vmess", "vless", "trojan", "hysteria", "hysteria2",
                              "tuic", "gost-relay", "anytls", "masque", "trusttunnel"});
    case ClientFingerprint:
        return isOneOf(type, {"ss", "vmess", "vless", "snell", "trojan", "gost-relay", "anytls",
                              "trusttunnel"});
    case RealityPublicKey:
    case RealityShortId:
        return isOneOf(type, {"vmess", "vless", "trojan"});
    case Plugin:
    case UdpOverTcp:
        return type == "ss";
    case PluginMode:
    case PluginHost:
    case PluginPath:
    case PluginUsername:
    case PluginPassword:
    case PluginVersion:
    case PluginVersionHint:
    case PluginRestlsScript:
    case PluginKey:
    case PluginCrypt:
    case PluginTls:
    case PluginMux:
    case PluginSkipCertVerify: {
        const auto path = pathOf(field);
        return type == "ss" && contains(pluginOptions(textOfKey(proxy, "plugin")), path.back());
    }
    case ProtocolParam:
    case ObfsParam:
        return type == "ssr";
    case ObfsMode:
    case ObfsHost:
    case Version:
        return type == "snell";
    case Ports:
    case HopInterval:
        return isOneOf(type, {"hysteria", "hysteria2"});
    case CongestionController:
        return isOneOf(type, {"tuic", "shadowquic", "masque", "trusttunnel"});
    case UdpRelayMode:
    case ReduceRtt:
        return type == "tuic";
    case Ip:
    case Ipv6:
    case Dns:
    case RemoteDnsResolve:
    case Mtu:
        return isOneOf(type, {"wireguard", "masque"});
    case Tfo:
    case Mptcp:
        return !isOneOf(type,
                        {"dns", "reject", "rematch", "hysteria", "hysteria2", "tuic", "wireguard",
                         "shadowquic", "masque", "tailscale", "zerotier", "easytier"});
    case InterfaceName:
    case RoutingMark:
    case IpVersion:
        return !isOneOf(type, {"dns", "reject", "rematch"});
    }
    return false;
}

bool isRequired(const std::vector<ProxyField>& required, ProxyField field)
{
    return std::ranges::find(required, field) != required.end();
}

bool isAmong(const Texts& choices, const records::Json& value)
{
    return value.is_string() &&
           std::ranges::find(choices, value.get_ref<const std::string&>()) != choices.end();
}

// Header names are compared without regard to case, as the core compares them.
std::string lowerCased(std::string_view text)
{
    std::string copy(text);
    for (char& c : copy)
        c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return copy;
}

} // namespace

std::vector<ProxyField> requiredFields(const CustomProxy& proxy)
{
    return requiredOf(proxy.type());
}

std::vector<ProxyField> optionalFields(const CustomProxy& proxy)
{
    const std::vector<ProxyField> required = requiredFields(proxy);
    std::vector<ProxyField> fields;
    for (const auto& traits : kProxyFields) {
        if (!isRequired(required, traits.field) && appliesTo(proxy, traits.field))
            fields.push_back(traits.field);
    }
    return fields;
}

std::vector<ProxyField> credentialFields(const CustomProxy& proxy)
{
    std::vector<ProxyField> fields;
    for (const ProxyField field : requiredFields(proxy)) {
        if (isCredential(field))
            fields.push_back(field);
    }
    return fields;
}

bool fieldApplies(const CustomProxy& proxy, ProxyField field)
{
    return appliesTo(proxy, field);
}

std::vector<std::string_view> choicesOf(const CustomProxy& proxy, ProxyField field)
{
    return choicesFor(proxy.type(), field);
}

std::set<std::string_view> requiredKeys(const CustomProxy& proxy)
{
    const std::string type = proxy.type();
    if (type == "ss")
        return {"server", "port", "password", "cipher"};
    if (type == "ssr")
        return {"server", "port", "password", "cipher", "obfs", "protocol"};
    if (type == "vmess")
        return {"server", "port", "uuid", "alterId", "cipher"};
    if (type == "vless")
        return {"server", "port", "uuid"};
    if (type == "snell")
        return {"server", "port", "psk"};
    if (isOneOf(type, {"trojan", "anytls"}))
        return {"server", "port", "password"};
    if (type == "hysteria")
        return {"server", "up", "down"};
    if (type == "hysteria2")
        return {"server"};
    if (type == "wireguard")
        return {"private-key"};
    if (type == "ssh")
        return {"server", "port", "username"};
    if (type == "mieru")
        return {"server", "transport", "username", "password"};
    if (type == "sudoku")
        return {"server", "port", "key"};
    if (type == "masque")
        return {"server", "port", "private-key", "public-key"};
    if (type == "openvpn")
        return {"server", "port", "ca"};
    if (type == "zerotier")
        return {"network"};
    if (isOneOf(type, {"socks5", "http", "tuic", "shadowquic", "gost-relay", "trusttunnel"}))
        return {"server", "port"};
    return {};
}

CustomProxy withFieldValue(const CustomProxy& proxy, ProxyField field, const records::Json& value)
{
    const std::vector<ProxyField> before = optionalFields(proxy);
    CustomProxy result = proxy.withValueAt(pathOf(field), value);
    const std::vector<ProxyField> after = optionalFields(result);
    for (const ProxyField remembered : before) {
        if (!isRequired(after, remembered))
            result = result.withValueAt(pathOf(remembered), nullptr);
    }
    return result;
}

CustomProxy withType(const CustomProxy& proxy, const std::string& type)
{
    if (proxy.type() == type)
        return proxy;
    const CustomProxy old = proxy;
    CustomProxy result = proxy.withValue("type", type);
    for (const auto& traits : kProxyFields) {
        const records::Json* value = result.fieldValue(traits.field);
        if (!value)
            continue;
        const bool applies =
            isRequired(requiredFields(result), traits.field) || appliesTo(result, traits.field);
        const Texts choices = choicesOf(result, traits.field);
        const bool choiceLost =
            choices != choicesOf(old, traits.field) && !isAmong(choices, *value);
        if (!applies || choiceLost)
            result = withFieldValue(result, traits.field, nullptr);
    }
    const auto fill = [&](ProxyField field, const records::Json& value) {
        if (!result.fieldValue(field))
            result = result.withValueAt(pathOf(field), value);
    };
    if (type == "vmess") {
        fill(Cipher, "auto");
        fill(AlterId, 0);
    } else if (type == "mieru") {
        fill(Transport, "TCP");
    }
    return result;
}

std::vector<std::string> reservedMapKeys(ProxyField field)
{
    const auto path = pathOf(field);
    std::vector<std::string> keys;
    for (const auto& traits : kProxyFields) {
        const auto childPath = traits.path();
        if (childPath.size() == path.size() + 1 &&
            std::ranges::equal(childPath.first(path.size()), path))
            keys.push_back(lowerCased(childPath.back()));
    }
    return keys;
}

records::OrderedMap<std::string, std::string> mapFieldValue(const CustomProxy& proxy,
                                                            ProxyField field)
{
    const auto path = pathOf(field);
    const std::vector<std::string> children = reservedMapKeys(field);
    records::OrderedMap<std::string, std::string> result;
    const records::Json* map = proxy.valueAt(path);
    if (!map || !map->is_object())
        return result;
    for (const auto& [key, value] : map->items()) {
        if (value.is_null() || std::ranges::find(children, lowerCased(key)) != children.end())
            continue;
        if (value.is_array()) {
            std::string joined;
            for (const auto& item : value)
                joined += (joined.empty() ? "" : ", ") + scalarText(item).value_or(item.dump());
            result.set(key, joined);
        } else {
            result.set(key, scalarText(value).value_or(value.dump()));
        }
    }
    return result;
}

std::optional<std::vector<records::Json>> proxyIdentityKey(const records::Json& definition)
{
    const CustomProxy proxy = CustomProxy::create(definition, 0);
    const auto server = proxy.server();
    const std::vector<ProxyField> credentials = credentialFields(proxy);
    if (!server || server->empty() || credentials.empty())
        return std::nullopt;
    const auto port = proxy.port();
    std::vector<records::Json> key{proxy.name(), proxy.type(), *server,
                                   port ? records::Json(*port) : records::Json()};
    for (const ProxyField field : credentials) {
        const records::Json* value = proxy.fieldValue(field);
        const auto text = value ? scalarText(*value) : std::nullopt;
        key.push_back(text ? records::Json(*text) : records::Json());
    }
    return key;
}

} // namespace models
