#include "app/views/profiles/custom/provider_options.h"

#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/default_test_url.h"

#include <charconv>

namespace views::profiles {
namespace {

using models::ProxyProviderOptions;
using enum ProviderOption;

constexpr int kUrlLength = 2048;
constexpr int kStatusLength = 128;
constexpr int kAffixLength = 255;
constexpr int kNumberLength = 10;
constexpr std::int64_t kAddedInterval = 300;
constexpr std::int64_t kAddedTimeout = 5000;

std::optional<std::string>* textField(ProviderOption option, ProxyProviderOptions& options)
{
    switch (option) {
    case Url:
        return &options.healthCheck.url;
    case ExpectedStatus:
        return &options.healthCheck.expectedStatus;
    case AdditionalPrefix:
        return &options.override.additionalPrefix;
    case AdditionalSuffix:
        return &options.override.additionalSuffix;
    default:
        return nullptr;
    }
}

std::optional<std::int64_t>* numberField(ProviderOption option, ProxyProviderOptions& options)
{
    if (option == Interval)
        return &options.healthCheck.interval;
    if (option == Timeout)
        return &options.healthCheck.timeout;
    return nullptr;
}

std::optional<bool>* switchField(ProviderOption option, ProxyProviderOptions& options)
{
    switch (option) {
    case Lazy:
        return &options.healthCheck.lazy;
    case Udp:
        return &options.override.udp;
    case SkipCertVerify:
        return &options.override.skipCertVerify;
    default:
        return nullptr;
    }
}

} // namespace

const std::vector<ProviderOption>& allProviderOptions()
{
    static const std::vector<ProviderOption> all{
        Url, Interval,       Timeout,  Lazy, ExpectedStatus, AdditionalPrefix, AdditionalSuffix,
        Udp, SkipCertVerify, IpVersion};
    return all;
}

ProviderOptionControl controlOf(ProviderOption option)
{
    switch (option) {
    case Interval:
    case Timeout:
        return ProviderOptionControl::Number;
    case Lazy:
    case Udp:
    case SkipCertVerify:
        return ProviderOptionControl::Switch;
    case IpVersion:
        return ProviderOptionControl::Choice;
    default:
        return ProviderOptionControl::Text;
    }
}

int maxLengthOf(ProviderOption option)
{
    switch (option) {
    case Url:
        return kUrlLength;
    case ExpectedStatus:
        return kStatusLength;
    case AdditionalPrefix:
    case AdditionalSuffix:
        return kAffixLength;
    case Interval:
    case Timeout:
        return kNumberLength;
    default:
        return 0;
    }
}

std::optional<std::string_view> unitOf(ProviderOption option)
{
    if (option == Interval)
        return "s";
    if (option == Timeout)
        return "ms";
    return std::nullopt;
}

std::string providerOptionLabel(ProviderOption option, const l10n::AppLocalizations& messages)
{
    switch (option) {
    case Url:
        return messages.testUrl();
    case Interval:
        return messages.testInterval();
    case Timeout:
        return messages.timeout();
    case Lazy:
        return messages.testWhenUsed();
    case ExpectedStatus:
        return messages.expectedStatus();
    case AdditionalPrefix:
        return messages.additionalPrefix();
    case AdditionalSuffix:
        return messages.additionalSuffix();
    case Udp:
        return "UDP";
    case SkipCertVerify:
        return messages.skipCertVerify();
    case IpVersion:
        return messages.ipVersion();
    }
    return {};
}

std::string providerOptionSection(ProviderOption option, const l10n::AppLocalizations& messages)
{
    switch (option) {
    case Url:
    case Interval:
    case Timeout:
    case Lazy:
    case ExpectedStatus:
        return messages.healthCheck();
    case AdditionalPrefix:
    case AdditionalSuffix:
        return messages.name();
    default:
        return messages.connection();
    }
}

ProxyProviderOptions resetProviderOption(ProviderOption option, const ProxyProviderOptions& options)
{
    ProxyProviderOptions next = options;
    if (option == Url)
        next.healthCheck.url = std::string(models::kDefaultTestUrl);
    else if (auto* text = textField(option, next))
        *text = std::string();
    else if (option == Interval)
        next.healthCheck.interval = kAddedInterval;
    else if (option == Timeout)
        next.healthCheck.timeout = kAddedTimeout;
    else if (auto* flag = switchField(option, next))
        *flag = true;
    else
        next.override.ipVersion = models::IpVersion::Dual;
    return next;
}

ProxyProviderOptions clearProviderOption(ProviderOption option, const ProxyProviderOptions& options)
{
    ProxyProviderOptions next = options;
    if (auto* text = textField(option, next))
        text->reset();
    else if (auto* number = numberField(option, next))
        number->reset();
    else if (auto* flag = switchField(option, next))
        flag->reset();
    else
        next.override.ipVersion.reset();
    return next;
}

std::set<ProviderOption> presentProviderOptions(const ProxyProviderOptions& options)
{
    std::set<ProviderOption> present;
    for (const ProviderOption option : allProviderOptions())
        if (clearProviderOption(option, options) != options)
            present.insert(option);
    return present;
}

std::string providerOptionText(ProviderOption option, const ProxyProviderOptions& options)
{
    ProxyProviderOptions copy = options;
    if (const auto* text = textField(option, copy))
        return text->value_or("");
    if (const auto* number = numberField(option, copy); number && *number)
        return std::to_string(**number);
    return {};
}

ProxyProviderOptions withProviderOptionText(ProviderOption option,
                                            const ProxyProviderOptions& options,
                                            const std::string& entered)
{
    ProxyProviderOptions next = options;
    if (auto* text = textField(option, next)) {
        *text = entered.empty() ? std::nullopt : std::optional(entered);
    } else if (auto* number = numberField(option, next)) {
        std::int64_t value = 0;
        const char* end = entered.data() + entered.size();
        const auto [at, error] = std::from_chars(entered.data(), end, value);
        *number = error == std::errc() && at == end && !entered.empty() ? std::optional(value)
                                                                        : std::nullopt;
    }
    return next;
}

bool providerOptionSwitch(ProviderOption option, const ProxyProviderOptions& options)
{
    ProxyProviderOptions copy = options;
    const auto* flag = switchField(option, copy);
    return !flag || flag->value_or(true);
}

ProxyProviderOptions withProviderOptionSwitch(ProviderOption option,
                                              const ProxyProviderOptions& options, bool on)
{
    ProxyProviderOptions next = options;
    if (auto* flag = switchField(option, next))
        *flag = on;
    return next;
}

std::vector<ProviderOptionGroup> providerOptionGroups(const std::vector<ProviderOption>& addable,
                                                      const l10n::AppLocalizations& messages)
{
    std::vector<ProviderOptionGroup> groups;
    for (const ProviderOption option : addable) {
        const std::string title = providerOptionSection(option, messages);
        if (groups.empty() || groups.back().title != title)
            groups.push_back({title, {}});
        groups.back().options.push_back(option);
    }
    return groups;
}

ProxyProviderMap savedProxyProviders(const ProxyProviderMap& stored, const std::string& name,
                                     const ProxyProviderOptions& edited)
{
    ProxyProviderMap next;
    for (const auto& [key, value] : stored)
        if (key != name)
            next.set(key, value);
    if (edited != ProxyProviderOptions{})
        next.set(name, edited);
    return next;
}

} // namespace views::profiles
