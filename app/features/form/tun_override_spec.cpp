#include "app/features/form/tun_override_spec.h"

#include "app/features/form/input_validators.h"
#include "app/l10n/app_localizations.h"

namespace features::form {
namespace {

using models::ProfileTun;
using enum models::TunOverrideKey;

std::optional<std::string> cidr(const std::string& value, const l10n::AppLocalizations& messages)
{
    return validateCidr(value, messages);
}

template <typename Value>
OverrideField<ProfileTun> unlisted(Value ProfileTun::*member)
{
    return UnlistedOverrideField<ProfileTun>{[member](ProfileTun into, const ProfileTun& source) {
        into.*member = source.*member;
        return into;
    }};
}

} // namespace

std::string TunOverrideSpec::title(const l10n::AppLocalizations& messages)
{
    return messages.tun();
}

std::vector<models::TunOverrideKey> TunOverrideSpec::keys()
{
    return {Mtu,          CongestionController, StrictRoute,
            RouteAddress, RouteExcludeAddress,  DnsHijack,
            UdpTimeout,   DisableIcmpForwarding};
}

OverrideField<ProfileTun> TunOverrideSpec::fieldOf(Key key)
{
    switch (key) {
    case Mtu:
        return NumberOverrideField<ProfileTun>{memberAccess(&ProfileTun::mtu), 1280, 65535, 10};
    case CongestionController:
        return OptionsOverrideField<ProfileTun>{memberAccess(&ProfileTun::congestionController),
                                                {"cubic", "reno", "bbr", "bbr3"}};
    case StrictRoute:
        return ToggleOverrideField<ProfileTun>{memberAccess(&ProfileTun::strictRoute)};
    case RouteAddress:
        return ListOverrideField<ProfileTun>{memberAccess(&ProfileTun::routeAddress), 64, cidr, {}};
    case RouteExcludeAddress:
        return ListOverrideField<ProfileTun>{
            memberAccess(&ProfileTun::routeExcludeAddress), 64, cidr, {}};
    case DnsHijack:
        return ListOverrideField<ProfileTun>{memberAccess(&ProfileTun::dnsHijack), 255, {}, {}};
    case UdpTimeout:
        return NumberOverrideField<ProfileTun>{memberAccess(&ProfileTun::udpTimeout), 1, 2147483647,
                                               10};
    case DisableIcmpForwarding:
        return ToggleOverrideField<ProfileTun>{memberAccess(&ProfileTun::disableIcmpForwarding)};
    case Gso:
        return unlisted(&ProfileTun::gso);
    case IncludeInterface:
        return unlisted(&ProfileTun::includeInterface);
    case ExcludeInterface:
        return unlisted(&ProfileTun::excludeInterface);
    case IncludeUid:
        return unlisted(&ProfileTun::includeUid);
    case ExcludeUid:
        return unlisted(&ProfileTun::excludeUid);
    case ExcludeSrcPort:
        return unlisted(&ProfileTun::excludeSrcPort);
    case ExcludeDstPort:
        break;
    }
    return unlisted(&ProfileTun::excludeDstPort);
}

std::string TunOverrideSpec::labelOf(Key key, const l10n::AppLocalizations& messages)
{
    switch (key) {
    case Mtu:
        return "MTU";
    case CongestionController:
        return messages.congestionController();
    case StrictRoute:
        return messages.strictRoute();
    case RouteAddress:
        return messages.routeAddress();
    case RouteExcludeAddress:
        return messages.routeExcludeAddress();
    case DnsHijack:
        return messages.dnsHijacking();
    case UdpTimeout:
        return messages.udpTimeout();
    case DisableIcmpForwarding:
        return messages.disableIcmpForwarding();
    default:
        // Never listed; named by its wire name where a message needs one.
        return std::string(records::toWire(key));
    }
}

std::optional<std::string> TunOverrideSpec::descriptionOf(Key key,
                                                          const l10n::AppLocalizations& messages)
{
    switch (key) {
    case CongestionController:
        return messages.congestionControllerDesc();
    case StrictRoute:
        return messages.strictRouteDesc();
    case DnsHijack:
        return messages.dnsHijackDesc();
    case UdpTimeout:
        return messages.udpTimeoutDesc();
    case DisableIcmpForwarding:
        return messages.disableIcmpForwardingDesc();
    default:
        return std::nullopt;
    }
}

std::string TunOverrideSpec::sectionOf(Key, const l10n::AppLocalizations& messages)
{
    return messages.options();
}

} // namespace features::form
