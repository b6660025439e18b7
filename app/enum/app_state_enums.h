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

} // namespace models
