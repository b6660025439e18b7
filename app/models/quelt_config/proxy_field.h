#pragma once

#include "app/models/record/wire_enum.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace models {

// The editor's kind of input for a field.
enum class ProxyFieldKind { Text, Secret, Number, Toggle, Choice, List, Map };

// The editable settings of a custom proxy, in catalogue order: every iteration over fields
// follows this order.
enum class ProxyField {
    Username,
    Password,
    Uuid,
    Psk,
    Key,
    PrivateKey,
    PublicKey,
    PrivateKeyPassphrase,
    PreSharedKey,
    AuthStr,
    Cipher,
    AlterId,
    Protocol,
    Obfs,
    Transport,
    Up,
    Down,
    Network,
    Flow,
    WsPath,
    WsHost,
    WsHeaders,
    WsMaxEarlyData,
    WsEarlyDataHeaderName,
    WsHttpUpgrade,
    WsHttpUpgradeFastOpen,
    HttpMethod,
    HttpPath,
    HttpHost,
    HttpHeaders,
    H2Host,
    H2Path,
    GrpcServiceName,
    XhttpPath,
    XhttpHost,
    MkcpSeed,
    MkcpHeader,
    MekyaUrl,
    Headers,
    Tls,
    Sni,
    Servername,
    Alpn,
    SkipCertVerify,
    ClientFingerprint,
    RealityPublicKey,
    RealityShortId,
    Plugin,
    PluginMode,
    PluginHost,
    PluginPath,
    PluginUsername,
    PluginPassword,
    PluginVersion,
    PluginVersionHint,
    PluginRestlsScript,
    PluginKey,
    PluginCrypt,
    PluginTls,
    PluginMux,
    PluginSkipCertVerify,
    UdpOverTcp,
    ProtocolParam,
    ObfsParam,
    ObfsPassword,
    ObfsSecret,
    ObfsMode,
    ObfsHost,
    Version,
    Ports,
    HopInterval,
    CongestionController,
    UdpRelayMode,
    ReduceRtt,
    Ip,
    Ipv6,
    AllowedIps,
    Dns,
    RemoteDnsResolve,
    Mtu,
    Tfo,
    Mptcp,
    InterfaceName,
    RoutingMark,
    IpVersion
};

struct ProxyFieldTraits {
    ProxyField field;
    // The value name, which is also the field's JSON name.
    std::string_view name;
    // From the definition's top level to the value; unused trailing steps are empty.
    std::array<std::string_view, 3> steps;
    ProxyFieldKind kind;

    [[nodiscard]] constexpr std::span<const std::string_view> path() const
    {
        std::size_t depth = 0;
        while (depth < steps.size() && !steps[depth].empty())
            ++depth;
        return {steps.data(), depth};
    }
};

// Two fields share the path "obfs": the choice of hysteria2 and ssr, and the secret of
// hysteria.
inline constexpr std::array<ProxyFieldTraits, 85> kProxyFields{{
    {ProxyField::Username, "username", {"username"}, ProxyFieldKind::Text},
    {ProxyField::Password, "password", {"password"}, ProxyFieldKind::Secret},
    {ProxyField::Uuid, "uuid", {"uuid"}, ProxyFieldKind::Text},
    {ProxyField::Psk, "psk", {"psk"}, ProxyFieldKind::Secret},
    {ProxyField::Key, "key", {"key"}, ProxyFieldKind::Secret},
    {ProxyField::PrivateKey, "privateKey", {"private-key"}, ProxyFieldKind::Secret},
    {ProxyField::PublicKey, "publicKey", {"public-key"}, ProxyFieldKind::Text},
    {ProxyField::PrivateKeyPassphrase,
     "privateKeyPassphrase",
     {"private-key-passphrase"},
     ProxyFieldKind::Secret},
    {ProxyField::PreSharedKey, "preSharedKey", {"pre-shared-key"}, ProxyFieldKind::Secret},
    {ProxyField::AuthStr, "authStr", {"auth-str"}, ProxyFieldKind::Secret},
    {ProxyField::Cipher, "cipher", {"cipher"}, ProxyFieldKind::Choice},
    {ProxyField::AlterId, "alterId", {"alterId"}, ProxyFieldKind::Number},
    {ProxyField::Protocol, "protocol", {"protocol"}, ProxyFieldKind::Choice},
    {ProxyField::Obfs, "obfs", {"obfs"}, ProxyFieldKind::Choice},
    {ProxyField::Transport, "transport", {"transport"}, ProxyFieldKind::Choice},
    {ProxyField::Up, "up", {"up"}, ProxyFieldKind::Text},
    {ProxyField::Down, "down", {"down"}, ProxyFieldKind::Text},
    {ProxyField::Network, "network", {"network"}, ProxyFieldKind::Choice},
    {ProxyField::Flow, "flow", {"flow"}, ProxyFieldKind::Choice},
    {ProxyField::WsPath, "wsPath", {"ws-opts", "path"}, ProxyFieldKind::Text},
    {ProxyField::WsHost, "wsHost", {"ws-opts", "headers", "Host"}, ProxyFieldKind::Text},
    {ProxyField::WsHeaders, "wsHeaders", {"ws-opts", "headers"}, ProxyFieldKind::Map},
    {ProxyField::WsMaxEarlyData,
     "wsMaxEarlyData",
     {"ws-opts", "max-early-data"},
     ProxyFieldKind::Number},
    {ProxyField::WsEarlyDataHeaderName,
     "wsEarlyDataHeaderName",
     {"ws-opts", "early-data-header-name"},
     ProxyFieldKind::Text},
    {ProxyField::WsHttpUpgrade,
     "wsHttpUpgrade",
     {"ws-opts", "v2ray-http-upgrade"},
     ProxyFieldKind::Toggle},
    {ProxyField::WsHttpUpgradeFastOpen,
     "wsHttpUpgradeFastOpen",
     {"ws-opts", "v2ray-http-upgrade-fast-open"},
     ProxyFieldKind::Toggle},
    {ProxyField::HttpMethod, "httpMethod", {"http-opts", "method"}, ProxyFieldKind::Text},
    {ProxyField::HttpPath, "httpPath", {"http-opts", "path"}, ProxyFieldKind::List},
    {ProxyField::HttpHost, "httpHost", {"http-opts", "headers", "Host"}, ProxyFieldKind::List},
    {ProxyField::HttpHeaders, "httpHeaders", {"http-opts", "headers"}, ProxyFieldKind::Map},
    {ProxyField::H2Host, "h2Host", {"h2-opts", "host"}, ProxyFieldKind::List},
    {ProxyField::H2Path, "h2Path", {"h2-opts", "path"}, ProxyFieldKind::Text},
    {ProxyField::GrpcServiceName,
     "grpcServiceName",
     {"grpc-opts", "grpc-service-name"},
     ProxyFieldKind::Text},
    {ProxyField::XhttpPath, "xhttpPath", {"xhttp-opts", "path"}, ProxyFieldKind::Text},
    {ProxyField::XhttpHost, "xhttpHost", {"xhttp-opts", "host"}, ProxyFieldKind::Text},
    {ProxyField::MkcpSeed, "mkcpSeed", {"mkcp-opts", "seed"}, ProxyFieldKind::Secret},
    {ProxyField::MkcpHeader, "mkcpHeader", {"mkcp-opts", "header"}, ProxyFieldKind::Choice},
    {ProxyField::MekyaUrl, "mekyaUrl", {"mekya-opts", "url"}, ProxyFieldKind::Text},
    {ProxyField::Headers, "headers", {"headers"}, ProxyFieldKind::Map},
    {ProxyField::Tls, "tls", {"tls"}, ProxyFieldKind::Toggle},
    {ProxyField::Sni, "sni", {"sni"}, ProxyFieldKind::Text},
    {ProxyField::Servername, "servername", {"servername"}, ProxyFieldKind::Text},
    {ProxyField::Alpn, "alpn", {"alpn"}, ProxyFieldKind::List},
    {ProxyField::SkipCertVerify, "skipCertVerify", {"skip-cert-verify"}, ProxyFieldKind::Toggle},
    {ProxyField::ClientFingerprint,
     "clientFingerprint",
     {"client-fingerprint"},
     ProxyFieldKind::Choice},
    {ProxyField::RealityPublicKey,
     "realityPublicKey",
     {"reality-opts", "public-key"},
     ProxyFieldKind::Text},
    {ProxyField::RealityShortId,
     "realityShortId",
     {"reality-opts", "short-id"},
     ProxyFieldKind::Text},
    {ProxyField::Plugin, "plugin", {"plugin"}, ProxyFieldKind::Choice},
    {ProxyField::PluginMode, "pluginMode", {"plugin-opts", "mode"}, ProxyFieldKind::Text},
    {ProxyField::PluginHost, "pluginHost", {"plugin-opts", "host"}, ProxyFieldKind::Text},
    {ProxyField::PluginPath, "pluginPath", {"plugin-opts", "path"}, ProxyFieldKind::Text},
    {ProxyField::PluginUsername,
     "pluginUsername",
     {"plugin-opts", "username"},
     ProxyFieldKind::Text},
    {ProxyField::PluginPassword,
     "pluginPassword",
     {"plugin-opts", "password"},
     ProxyFieldKind::Secret},
    {ProxyField::PluginVersion,
     "pluginVersion",
     {"plugin-opts", "version"},
     ProxyFieldKind::Number},
    {ProxyField::PluginVersionHint,
     "pluginVersionHint",
     {"plugin-opts", "version-hint"},
     ProxyFieldKind::Choice},
    {ProxyField::PluginRestlsScript,
     "pluginRestlsScript",
     {"plugin-opts", "restls-script"},
     ProxyFieldKind::Text},
    {ProxyField::PluginKey, "pluginKey", {"plugin-opts", "key"}, ProxyFieldKind::Secret},
    {ProxyField::PluginCrypt, "pluginCrypt", {"plugin-opts", "crypt"}, ProxyFieldKind::Choice},
    {ProxyField::PluginTls, "pluginTls", {"plugin-opts", "tls"}, ProxyFieldKind::Toggle},
    {ProxyField::PluginMux, "pluginMux", {"plugin-opts", "mux"}, ProxyFieldKind::Toggle},
    {ProxyField::PluginSkipCertVerify,
     "pluginSkipCertVerify",
     {"plugin-opts", "skip-cert-verify"},
     ProxyFieldKind::Toggle},
    {ProxyField::UdpOverTcp, "udpOverTcp", {"udp-over-tcp"}, ProxyFieldKind::Toggle},
    {ProxyField::ProtocolParam, "protocolParam", {"protocol-param"}, ProxyFieldKind::Text},
    {ProxyField::ObfsParam, "obfsParam", {"obfs-param"}, ProxyFieldKind::Text},
    {ProxyField::ObfsPassword, "obfsPassword", {"obfs-password"}, ProxyFieldKind::Secret},
    {ProxyField::ObfsSecret, "obfsSecret", {"obfs"}, ProxyFieldKind::Secret},
    {ProxyField::ObfsMode, "obfsMode", {"obfs-opts", "mode"}, ProxyFieldKind::Choice},
    {ProxyField::ObfsHost, "obfsHost", {"obfs-opts", "host"}, ProxyFieldKind::Text},
    {ProxyField::Version, "version", {"version"}, ProxyFieldKind::Number},
    {ProxyField::Ports, "ports", {"ports"}, ProxyFieldKind::Text},
    {ProxyField::HopInterval, "hopInterval", {"hop-interval"}, ProxyFieldKind::Text},
    {ProxyField::CongestionController,
     "congestionController",
     {"congestion-controller"},
     ProxyFieldKind::Choice},
    {ProxyField::UdpRelayMode, "udpRelayMode", {"udp-relay-mode"}, ProxyFieldKind::Choice},
    {ProxyField::ReduceRtt, "reduceRtt", {"reduce-rtt"}, ProxyFieldKind::Toggle},
    {ProxyField::Ip, "ip", {"ip"}, ProxyFieldKind::Text},
    {ProxyField::Ipv6, "ipv6", {"ipv6"}, ProxyFieldKind::Text},
    {ProxyField::AllowedIps, "allowedIps", {"allowed-ips"}, ProxyFieldKind::List},
    {ProxyField::Dns, "dns", {"dns"}, ProxyFieldKind::List},
    {ProxyField::RemoteDnsResolve,
     "remoteDnsResolve",
     {"remote-dns-resolve"},
     ProxyFieldKind::Toggle},
    {ProxyField::Mtu, "mtu", {"mtu"}, ProxyFieldKind::Number},
    {ProxyField::Tfo, "tfo", {"tfo"}, ProxyFieldKind::Toggle},
    {ProxyField::Mptcp, "mptcp", {"mptcp"}, ProxyFieldKind::Toggle},
    {ProxyField::InterfaceName, "interfaceName", {"interface-name"}, ProxyFieldKind::Text},
    {ProxyField::RoutingMark, "routingMark", {"routing-mark"}, ProxyFieldKind::Number},
    {ProxyField::IpVersion, "ipVersion", {"ip-version"}, ProxyFieldKind::Choice},
}};

[[nodiscard]] constexpr const ProxyFieldTraits& traitsOf(ProxyField field)
{
    return kProxyFields[static_cast<std::size_t>(field)];
}

[[nodiscard]] constexpr std::span<const std::string_view> pathOf(ProxyField field)
{
    return traitsOf(field).path();
}

[[nodiscard]] constexpr ProxyFieldKind kindOf(ProxyField field)
{
    return traitsOf(field).kind;
}

constexpr auto wireTable(ProxyField)
{
    std::array<records::WireEntry<ProxyField>, kProxyFields.size()> entries{};
    for (std::size_t i = 0; i < kProxyFields.size(); ++i)
        entries[i] = {kProxyFields[i].field, kProxyFields[i].name};
    return records::WireTable<ProxyField, kProxyFields.size()>{entries, std::nullopt};
}

} // namespace models
