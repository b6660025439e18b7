/*
 * Defines the option sets of the application settings and, beside the stored ones, a wireTable
 * overload that pairs each member with its text. The overloads leave their parameter unnamed,
 * because only its type matters: it picks the table. SupportPlatform has no table; its value
 * follows from the build target, and isShownOn compares against it.
 */
#pragma once

#include "app/models/record/wire_enum.h"

// The choices of the application settings section, stored by their member names.
namespace models {

// A new card needs its own entry in the table below too, since the text is not derived from the
// member.
enum class DashboardWidget {
    CurrentOutbound,
    NetworkSpeed,
    OutboundMode,
    VpnButton,
    NetworkTakeover,
    ServiceStatus,
    Profiles,
    ProxyGroups,
    ConnectionStats,
    IntranetIp,
    MemoryInfo,
};

constexpr auto wireTable(DashboardWidget)
{
    using enum DashboardWidget;
    // Stored settings hold these texts, so a member can be renamed freely, but a changed text no
    // longer matches what was stored before.
    return records::wires<DashboardWidget>({{CurrentOutbound, "currentOutbound"},
                                            {NetworkSpeed, "networkSpeed"},
                                            {OutboundMode, "outboundMode"},
                                            {VpnButton, "vpnButton"},
                                            {NetworkTakeover, "networkTakeover"},
                                            {ServiceStatus, "serviceStatus"},
                                            {Profiles, "profiles"},
                                            {ProxyGroups, "proxyGroups"},
                                            {ConnectionStats, "connectionStats"},
                                            {IntranetIp, "intranetIp"},
                                            {MemoryInfo, "memoryInfo"}});
}

// Where a dashboard card can be shown.
enum class SupportPlatform { Windows, Linux, MacOS, Android };

// The platform this build runs on.
constexpr SupportPlatform runningSupportPlatform()
{
#if defined(_WIN32)
    return SupportPlatform::Windows;
#elif defined(__APPLE__)
    return SupportPlatform::MacOS;
#elif defined(__ANDROID__)
    return SupportPlatform::Android;
#else
    // The fallback takes every target the tests above do not name, so Android has to be tested
    // before it.
    return SupportPlatform::Linux;
#endif
}

// The VPN card needs the system's VPN service, which only Android offers; every other card
// shows on every platform.
constexpr bool isShownOn(DashboardWidget widget, SupportPlatform platform)
{
    // For example, VpnButton gives false on Windows and true on Android, while Profiles gives true
    // on both.
    if (widget == DashboardWidget::VpnButton)
        return platform == SupportPlatform::Android;
    return true;
}

enum class RequestFeed { Recent, Live };

constexpr auto wireTable(RequestFeed)
{
    using enum RequestFeed;
    return records::wires<RequestFeed>({{Recent, "recent"}, {Live, "live"}});
}

enum class TabAnimation { Slide, Fade };

constexpr auto wireTable(TabAnimation)
{
    using enum TabAnimation;
    return records::wires<TabAnimation>({{Slide, "slide"}, {Fade, "fade"}});
}

enum class RestoreStrategy { Compatible, Override };

constexpr auto wireTable(RestoreStrategy)
{
    using enum RestoreStrategy;
    return records::wires<RestoreStrategy>({{Compatible, "compatible"}, {Override, "override"}});
}

enum class EditorFontSize { Standard, Large, ExtraLarge };

constexpr auto wireTable(EditorFontSize)
{
    using enum EditorFontSize;
    // The text is the member's name with a small first letter, so ExtraLarge is stored as
    // extraLarge.
    return records::wires<EditorFontSize>(
        {{Standard, "standard"}, {Large, "large"}, {ExtraLarge, "extraLarge"}});
}

} // namespace models
