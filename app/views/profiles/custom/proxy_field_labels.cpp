/*
 * Looks up the label, the input length and the option section of a proxy field, and the title of a
 * section. The functions keep no state and depend only on their arguments, so they can be called
 * in any order. They treat an unlisted field differently: the label falls back to the field's own
 * name from its traits, the length to a limit chosen by kind, and the section to Other.
 */
#include "app/views/profiles/custom/proxy_field_labels.h"

#include "app/l10n/app_localizations.h"

namespace views::profiles {

using models::ProxyField;

// Wording that differs between languages comes from messages, while technical terms such as UUID
// or ALPN are fixed text and read the same in every language. Several fields share one label, so a
// label cannot be used to tell which field it came from.
std::string proxyFieldLabel(ProxyField field, const l10n::AppLocalizations& messages)
{
    switch (field) {
    case ProxyField::Username:
        return messages.username();
    case ProxyField::Password:
    // AuthStr reads as the password in the form, and so also in the issue proxyFieldIssues()
    // raises when a required one is blank.
    case ProxyField::AuthStr:
        return messages.password();
    case ProxyField::Uuid:
        return "UUID";
    case ProxyField::Psk:
    case ProxyField::PreSharedKey:
        return messages.preSharedKey();
    case ProxyField::Key:
    // The plugin's key is worded like the proxy's own, unlike the plugin's host, path, username
    // and password, which have messages of their own.
    case ProxyField::PluginKey:
        return messages.secretKey();
    case ProxyField::PrivateKey:
        return messages.privateKey();
    case ProxyField::PublicKey:
        return messages.publicKey();
    case ProxyField::PrivateKeyPassphrase:
        return messages.privateKeyPassphrase();
    case ProxyField::Cipher:
        return messages.cipher();
    case ProxyField::AlterId:
        return "Alter ID";
    case ProxyField::Protocol:
        return messages.protocol();
    case ProxyField::Obfs:
        return messages.obfs();
    case ProxyField::Transport:
        return messages.transport();
    case ProxyField::Network:
        return messages.network();
    case ProxyField::Up:
        return messages.uploadBandwidth();
    case ProxyField::Down:
        return messages.downloadBandwidth();
    case ProxyField::Flow:
        return "Flow";
    case ProxyField::WsPath:
        return "WebSocket Path";
    case ProxyField::WsHost:
        return "WebSocket Host";
    case ProxyField::WsHeaders:
        // The transport's name is an argument, so one message serves both the WebSocket and the
        // HTTP headers; the plain Headers field has a separate message.
        return messages.transportHeaders("WebSocket");
    case ProxyField::WsMaxEarlyData:
        return "Max Early Data";
    case ProxyField::WsEarlyDataHeaderName:
        return "Early Data Header";
    case ProxyField::WsHttpUpgrade:
        return "HTTPUpgrade";
    case ProxyField::WsHttpUpgradeFastOpen:
        return "HTTPUpgrade Fast Open";
    case ProxyField::HttpMethod:
        return "HTTP Method";
    case ProxyField::HttpPath:
        return "HTTP Path";
    case ProxyField::HttpHost:
        return "HTTP Host";
    case ProxyField::HttpHeaders:
        return messages.transportHeaders("HTTP");
    case ProxyField::H2Host:
        return "HTTP/2 Host";
    case ProxyField::H2Path:
        return "HTTP/2 Path";
    case ProxyField::GrpcServiceName:
        return "gRPC Service Name";
    case ProxyField::XhttpPath:
        return "XHTTP Path";
    case ProxyField::XhttpHost:
        return "XHTTP Host";
    case ProxyField::MkcpSeed:
        return "mKCP Seed";
    case ProxyField::MkcpHeader:
        return "mKCP Header";
    case ProxyField::MekyaUrl:
        return "Mekya URL";
    case ProxyField::Headers:
        return messages.requestHeaders();
    case ProxyField::Tls:
    // The two switches look alike by label but are listed apart: optionSectionOf() puts Tls under
    // Tls and PluginTls under Other.
    case ProxyField::PluginTls:
        return "TLS";
    case ProxyField::Sni:
    // Sni and Servername are separate fields with one label, and both are listed under Tls.
    case ProxyField::Servername:
        return "SNI";
    case ProxyField::Alpn:
        return "ALPN";
    case ProxyField::SkipCertVerify:
    case ProxyField::PluginSkipCertVerify:
        return messages.skipCertVerify();
    case ProxyField::ClientFingerprint:
        return messages.clientFingerprint();
    case ProxyField::RealityPublicKey:
        return "Reality Public Key";
    case ProxyField::RealityShortId:
        return "Reality Short ID";
    case ProxyField::Plugin:
        return messages.plugin();
    case ProxyField::PluginMode:
        return messages.pluginMode();
    case ProxyField::PluginHost:
        return messages.pluginHost();
    case ProxyField::PluginPath:
        return messages.pluginPath();
    case ProxyField::PluginUsername:
        return messages.pluginUsername();
    case ProxyField::PluginPassword:
        return messages.pluginPassword();
    case ProxyField::PluginVersion:
    case ProxyField::Version:
        return messages.protocolVersion();
    // Kept apart from PluginVersion above, because this one is labelled as the version of TLS and
    // not of the protocol.
    case ProxyField::PluginVersionHint:
        return "TLS Version";
    case ProxyField::PluginRestlsScript:
        return "Restls Script";
    case ProxyField::PluginCrypt:
        return messages.pluginCipher();
    case ProxyField::PluginMux:
        return "Mux";
    case ProxyField::UdpOverTcp:
        return "UDP over TCP";
    case ProxyField::ProtocolParam:
        return messages.protocolParam();
    case ProxyField::ObfsParam:
        return messages.obfsParam();
    case ProxyField::ObfsPassword:
    case ProxyField::ObfsSecret:
        return messages.obfsPassword();
    case ProxyField::ObfsMode:
        return messages.obfsMode();
    case ProxyField::ObfsHost:
        return messages.obfsHost();
    case ProxyField::Ports:
        return messages.portHopping();
    case ProxyField::HopInterval:
        return messages.hopInterval();
    case ProxyField::CongestionController:
        return messages.congestionControl();
    case ProxyField::UdpRelayMode:
        return messages.udpRelayMode();
    case ProxyField::ReduceRtt:
        return "0-RTT";
    case ProxyField::Ip:
        return "IPv4";
    case ProxyField::Ipv6:
        return "IPv6";
    case ProxyField::AllowedIps:
        return messages.allowedIps();
    case ProxyField::Dns:
        return "DNS";
    case ProxyField::RemoteDnsResolve:
        return messages.remoteDnsResolve();
    case ProxyField::Mtu:
        return "MTU";
    case ProxyField::Tfo:
        return "TCP Fast Open";
    case ProxyField::Mptcp:
        return "MPTCP";
    case ProxyField::InterfaceName:
        return messages.interfaceName();
    case ProxyField::RoutingMark:
        return messages.routingMark();
    case ProxyField::IpVersion:
        return messages.ipVersion();
    }
    // Reached by a field that has no case above. The switch has no default on purpose of this
    // line: such a field still gets a readable name, and a compiler that warns about unhandled
    // enumerators can point at it.
    return std::string(models::traitsOf(field).name);
}

// The fields listed here get their limit whatever their kind; only the remaining ones are split
// into numbers and everything else.
int proxyFieldMaxLength(ProxyField field)
{
    switch (field) {
    case ProxyField::Username:
        return 128;
    case ProxyField::InterfaceName:
    case ProxyField::Alpn:
    case ProxyField::Ip:
    case ProxyField::Ipv6:
    case ProxyField::AllowedIps:
        return 64;
    // Paths, the URL and the DNS field get the most room, 2048 characters, four times the 512 of
    // an ordinary text field. Hosts are not listed, so they stay with the default.
    case ProxyField::Dns:
    case ProxyField::WsPath:
    case ProxyField::HttpPath:
    case ProxyField::H2Path:
    case ProxyField::XhttpPath:
    case ProxyField::MekyaUrl:
    case ProxyField::PluginPath:
        return 2048;
    default:
        // Ten digits hold every port, id and mark the core takes.
        return models::kindOf(field) == models::ProxyFieldKind::Number ? 10 : 512;
    }
}

// A field belongs to exactly one section. The plugin fields are not listed beside their namesakes:
// Password goes to Authentication, PluginPassword to Other.
ProxyOptionSection optionSectionOf(ProxyField field)
{
    switch (field) {
    case ProxyField::Username:
    case ProxyField::Password:
    case ProxyField::Uuid:
    case ProxyField::Psk:
    case ProxyField::Key:
    case ProxyField::PrivateKey:
    case ProxyField::PublicKey:
    case ProxyField::PrivateKeyPassphrase:
    case ProxyField::PreSharedKey:
    case ProxyField::AuthStr:
        return ProxyOptionSection::Authentication;
    case ProxyField::Network:
    case ProxyField::Flow:
    case ProxyField::WsPath:
    case ProxyField::WsHost:
    case ProxyField::WsHeaders:
    case ProxyField::WsMaxEarlyData:
    case ProxyField::WsEarlyDataHeaderName:
    case ProxyField::WsHttpUpgrade:
    case ProxyField::WsHttpUpgradeFastOpen:
    case ProxyField::HttpMethod:
    case ProxyField::HttpPath:
    case ProxyField::HttpHost:
    case ProxyField::HttpHeaders:
    case ProxyField::H2Host:
    case ProxyField::H2Path:
    case ProxyField::GrpcServiceName:
    case ProxyField::XhttpPath:
    case ProxyField::XhttpHost:
    case ProxyField::MkcpSeed:
    case ProxyField::MkcpHeader:
    case ProxyField::MekyaUrl:
        return ProxyOptionSection::Transport;
    case ProxyField::Tls:
    case ProxyField::Sni:
    case ProxyField::Servername:
    case ProxyField::Alpn:
    case ProxyField::SkipCertVerify:
    case ProxyField::ClientFingerprint:
    // Reality's public key belongs with the TLS settings, while the plain PublicKey is listed
    // under Authentication.
    case ProxyField::RealityPublicKey:
    case ProxyField::RealityShortId:
        return ProxyOptionSection::Tls;
    case ProxyField::Tfo:
    case ProxyField::Mptcp:
    case ProxyField::InterfaceName:
    case ProxyField::RoutingMark:
    case ProxyField::IpVersion:
        return ProxyOptionSection::Connection;
    // Takes every field without a case, such as Cipher, Mtu, Up and the plugin settings. A newly
    // added field lands here without any warning, so one that belongs elsewhere needs its own
    // case.
    default:
        return ProxyOptionSection::Other;
    }
}

std::string optionSectionTitle(ProxyOptionSection section, const l10n::AppLocalizations& messages)
{
    switch (section) {
    case ProxyOptionSection::Authentication:
        return messages.authentication();
    case ProxyOptionSection::Transport:
        // The same words as the label of ProxyField::Transport, so rewording the message changes
        // both.
        return messages.transport();
    case ProxyOptionSection::Tls:
        return "TLS";
    case ProxyOptionSection::Other:
        return messages.other();
    case ProxyOptionSection::Connection:
        return messages.connection();
    }
    // Every named section has returned by now; this covers only a value outside the enumerators,
    // which gets an empty title.
    return {};
}

} // namespace views::profiles
