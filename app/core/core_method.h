#pragma once

#include <array>
#include <string>
#include <string_view>

namespace core {

// Every method of the core pipe, in declaration order.
enum class CoreMethod {
    CoreInit,
    CoreInitialized,
    CoreGc,
    CoreMemory,
    CoreCrash,
    ConfigSetup,
    ConfigUpdate,
    ConfigValidate,
    ConfigDecrypt,
    ConfigRead,
    ProfileBase,
    ProfileOutbounds,
    ProfileBuild,
    ProfileClearEffect,
    ProxyList,
    ProxySelect,
    ProxyDefinition,
    ProxyTestDelay,
    ProxyValidate,
    ProxyConvert,
    ShareLinkEncode,
    ShareLinkDecode,
    FilterValidate,
    ProviderList,
    ProviderGet,
    ProviderUpdate,
    ProviderSideLoad,
    RuleSetDump,
    RuleSetCompile,
    GeoUpdate,
    TrafficCurrent,
    TrafficTotal,
    TrafficReset,
    ConnectionList,
    ConnectionCount,
    ConnectionClose,
    ConnectionCloseAll,
    ConnectionReset,
    DnsClearCache,
    NetworkChanged,
    LogStart,
    LogStop,
    ListenerStart,
    ListenerStop,
    RouteWatch,
    RouteCheck,
    ProbeOutboundIp,
    ProbeServices,
    MitmCertificate,
    MitmGenerateCertificate,
    MitmValidate,
    MitmIssueCertificate,
    MitmRunScript,
    MitmExchanges,
    MitmExchange,
    MitmBody,
    Message,
};

inline constexpr std::size_t kCoreMethodCount = 57;

// The method's name on the wire: group and name joined by a dot.
[[nodiscard]] std::string_view wireName(CoreMethod method);

// The method named name; throws a CodedFailure kTransportDataInvalid "Unknown Core method"
// naming it.
[[nodiscard]] CoreMethod coreMethodFromWireName(std::string_view name);

// All methods in declaration order.
[[nodiscard]] const std::array<CoreMethod, kCoreMethodCount>& allCoreMethods();

} // namespace core
