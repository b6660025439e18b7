#pragma once

#include "app/models/quelt_config/proxy_provider_options.h"
#include "app/models/record/ordered_map.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace l10n {
class AppLocalizations;
}

// The settings of one proxy provider of a custom profile: which option rows the editor shows,
// what adding, removing and typing write, and how the edited options go into the profile. An
// option is shown while its field is present, so that an absent field leaves the core its own
// default.
namespace views::profiles {

// In row order.
enum class ProviderOption {
    Url,
    Interval,
    Timeout,
    Lazy,
    ExpectedStatus,
    AdditionalPrefix,
    AdditionalSuffix,
    Udp,
    SkipCertVerify,
    IpVersion,
};

enum class ProviderOptionControl { Text, Number, Switch, Choice };

[[nodiscard]] const std::vector<ProviderOption>& allProviderOptions();
[[nodiscard]] ProviderOptionControl controlOf(ProviderOption option);
// The most characters a text or number row takes.
[[nodiscard]] int maxLengthOf(ProviderOption option);
// "s" or "ms" after a number row; none for the others.
[[nodiscard]] std::optional<std::string_view> unitOf(ProviderOption option);

[[nodiscard]] std::string providerOptionLabel(ProviderOption option,
                                              const l10n::AppLocalizations& messages);
[[nodiscard]] std::string providerOptionSection(ProviderOption option,
                                                const l10n::AppLocalizations& messages);

// The options with exactly the option's field at the value it starts with when added.
[[nodiscard]] models::ProxyProviderOptions
resetProviderOption(ProviderOption option, const models::ProxyProviderOptions& options);
// The options with exactly the option's field absent.
[[nodiscard]] models::ProxyProviderOptions
clearProviderOption(ProviderOption option, const models::ProxyProviderOptions& options);
// The options whose field is present; an empty text counts.
[[nodiscard]] std::set<ProviderOption>
presentProviderOptions(const models::ProxyProviderOptions& options);

// A text or number row's text: the stored text or number, "" while absent.
[[nodiscard]] std::string providerOptionText(ProviderOption option,
                                             const models::ProxyProviderOptions& options);
// A typed text: empty leaves the field absent; a number row stores the decimal it reads, and
// nothing for what is no number. Texts are stored as typed.
[[nodiscard]] models::ProxyProviderOptions
withProviderOptionText(ProviderOption option, const models::ProxyProviderOptions& options,
                       const std::string& entered);
// A switch row shows on while its field is absent, as the core takes it.
[[nodiscard]] bool providerOptionSwitch(ProviderOption option,
                                        const models::ProxyProviderOptions& options);
[[nodiscard]] models::ProxyProviderOptions
withProviderOptionSwitch(ProviderOption option, const models::ProxyProviderOptions& options,
                         bool on);

// The "Add setting" sheet: the addable options under their section title, sections in the
// order their first option comes.
struct ProviderOptionGroup {
    std::string title;
    std::vector<ProviderOption> options;
    friend bool operator==(const ProviderOptionGroup&, const ProviderOptionGroup&) = default;
};
[[nodiscard]] std::vector<ProviderOptionGroup>
providerOptionGroups(const std::vector<ProviderOption>& addable,
                     const l10n::AppLocalizations& messages);

using ProxyProviderMap = records::OrderedMap<std::string, models::ProxyProviderOptions>;
// The profile's providers after one was saved: the others in their order, then this one unless
// its options are the defaults, which need no entry.
[[nodiscard]] ProxyProviderMap savedProxyProviders(const ProxyProviderMap& stored,
                                                   const std::string& name,
                                                   const models::ProxyProviderOptions& edited);

} // namespace views::profiles
