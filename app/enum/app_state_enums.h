#pragma once

namespace models {

// The page the main navigation shows.
enum class PageLabel { Dashboard, Proxies, Profiles, Requests, Logs, Dns, Resources, Tools };

// Whether the helper may switch the TUN interface on for the user.
enum class TunAuthorizationState { None, Authorized, Unauthorized };

// The two switches of the dashboard's traffic-takeover card, in the order the card shows them.
enum class TakeoverSwitch { SystemProxy, Tun };

enum class CoreStatus { Connecting, Connected, Disconnected };

// Light or dark, as the platform or a system bar shows it.
enum class Brightness { Light, Dark };

// The arrangement of the screens for the view's width: mobile up to 600 logical pixels,
// laptop up to 840, desktop beyond.
enum class ViewMode { Mobile, Laptop, Desktop };

// The busy indicators an operation can hold while it runs.
enum class LoadingTag {
    Profiles,
    Proxies,
    RuleProviders,
    Scripts,
    IconSets,
    Mitm,
    CheckUpdate,
    BackupRestore,
};

// The list views whose search text lives in the state.
enum class QueryTag { Proxies };

// A delay test the action holds: waiting for a free slot, or being measured.
enum class DelayTestPhase { Queued, Running };

// Where a custom profile's providers come from: other profiles (proxies) or the stored rule
// sets (rules).
enum class ProviderKind { Proxy, Rule };

} // namespace models
