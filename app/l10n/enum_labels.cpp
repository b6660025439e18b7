#include "app/l10n/enum_labels.h"

#include "app/l10n/app_localizations.h"

namespace l10n {

std::string pageLabelText(const AppLocalizations& messages, models::PageLabel label)
{
    using models::PageLabel;
    switch (label) {
    case PageLabel::Dashboard:
        return messages.dashboard();
    case PageLabel::Proxies:
        return messages.proxies();
    case PageLabel::Profiles:
        return messages.profiles();
    case PageLabel::Requests:
        return messages.requests();
    case PageLabel::Dns:
        return messages.dnsQueries();
    case PageLabel::Resources:
        return messages.resources();
    case PageLabel::Logs:
        return messages.logs();
    case PageLabel::Tools:
        break;
    }
    return messages.tools();
}

std::string requestFeedTitle(const AppLocalizations& messages, models::RequestFeed feed)
{
    switch (feed) {
    case models::RequestFeed::Live:
        return messages.running();
    case models::RequestFeed::Recent:
        break;
    }
    return messages.recentRequests();
}

std::string extendTypeLabel(const AppLocalizations& messages, models::ExtendType type)
{
    switch (type) {
    case models::ExtendType::Script:
        return messages.script();
    case models::ExtendType::Standard:
        break;
    }
    return messages.standard();
}

std::string interfaceNameModeLabel(const AppLocalizations& messages, models::InterfaceNameMode mode)
{
    switch (mode) {
    case models::InterfaceNameMode::Follow:
        return messages.interfaceNameModeFollow();
    case models::InterfaceNameMode::Custom:
        return messages.interfaceNameModeCustom();
    case models::InterfaceNameMode::Clear:
        break;
    }
    return messages.interfaceNameModeClear();
}

std::string takeoverSwitchLabel(const AppLocalizations& messages,
                                models::TakeoverSwitch takeoverSwitch)
{
    switch (takeoverSwitch) {
    case models::TakeoverSwitch::Tun:
        return messages.tun();
    case models::TakeoverSwitch::SystemProxy:
        break;
    }
    return messages.systemProxy();
}

std::string proxyCardTypeLabel(const AppLocalizations& messages, models::ProxyCardType type)
{
    switch (type) {
    case models::ProxyCardType::Loose:
        return messages.loose();
    case models::ProxyCardType::Compact:
        return messages.compact();
    case models::ProxyCardType::Standard:
        break;
    }
    return messages.standard();
}

std::string snifferKeySection(const AppLocalizations& messages, models::SnifferOverrideKey key)
{
    // A dotted wire name ("sniff.TLS") is an entry of the nested protocol map.
    const bool nested = records::toWire(key).find('.') != std::string_view::npos;
    return nested ? messages.sniffProtocols() : messages.options();
}

std::string groupOptionSection(const AppLocalizations& messages, models::GroupOption option)
{
    switch (option) {
    case models::GroupOption::Url:
    case models::GroupOption::Interval:
    case models::GroupOption::Timeout:
    case models::GroupOption::MaxFailedTimes:
    case models::GroupOption::Lazy:
    case models::GroupOption::ExpectedStatus:
    case models::GroupOption::Tolerance:
        return messages.healthCheck();
    case models::GroupOption::EmptyFallback:
    case models::GroupOption::DefaultSelected:
    case models::GroupOption::Strategy:
    case models::GroupOption::HashKey:
    case models::GroupOption::Hidden:
    case models::GroupOption::DisableUdp:
        break;
    }
    return messages.other();
}

} // namespace l10n
