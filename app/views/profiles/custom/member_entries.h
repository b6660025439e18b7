#pragma once

#include "app/models/quelt_config/proxy_group.h"
#include "app/models/quelt_config/proxy_provider_options.h"

#include <optional>
#include <string>
#include <vector>

// The members of a proxy group (or the filters of a provider's options) as one ordered list of
// typed entries. Each kind keeps its own field; the order across kinds is kept in
// `memberLayout`, written only as far as it departs from the default kind order, and a
// provider's place among the proxies in `usePosition`.
namespace views::profiles {

struct MemberEntry {
    models::MemberKind kind = models::MemberKind::Proxy;
    std::string name;
    friend bool operator==(const MemberEntry&, const MemberEntry&) = default;
};
using MemberEntries = std::vector<MemberEntry>;

// The kinds a record holds, in kind order.
[[nodiscard]] const std::vector<models::MemberKind>& memberKindsOf(const models::ProxyGroup&);
[[nodiscard]] const std::vector<models::MemberKind>&
memberKindsOf(const models::ProxyProviderOptions&);

// The entries of one kind in stored order; for proxies, each provider stands before the proxy
// its position names, or after the last proxy.
[[nodiscard]] MemberEntries entriesOf(const models::ProxyGroup& group, models::MemberKind kind);
[[nodiscard]] MemberEntries entriesOf(const models::ProxyProviderOptions& options,
                                      models::MemberKind kind);

// A copy with the names of one kind written: an empty list makes the field absent (never
// false or empty), patterns are joined by one backtick.
[[nodiscard]] models::ProxyGroup withNames(const models::ProxyGroup& group, models::MemberKind kind,
                                           const std::vector<std::string>& names);
[[nodiscard]] models::ProxyProviderOptions withNames(const models::ProxyProviderOptions& options,
                                                     models::MemberKind kind,
                                                     const std::vector<std::string>& names);

// The ordered member list.
[[nodiscard]] MemberEntries readEntries(const models::ProxyGroup& group);
[[nodiscard]] MemberEntries readEntries(const models::ProxyProviderOptions& options);

// A copy that stores exactly entries; a field whose names did not change is left as it was,
// so that storing the same list twice changes nothing.
[[nodiscard]] models::ProxyGroup applyEntries(const models::ProxyGroup& group,
                                              const MemberEntries& entries);
[[nodiscard]] models::ProxyProviderOptions applyEntries(const models::ProxyProviderOptions& options,
                                                        const MemberEntries& entries);

// The layout to store for entries: the kind names up to the last place where the kind order
// goes backwards, or none when it never does. Providers count as proxies.
[[nodiscard]] std::optional<std::vector<std::string>> layoutOf(const MemberEntries& entries);

} // namespace views::profiles
