#pragma once

#include "app/models/quelt_config/proxy_group.h"
#include "app/models/quelt_config/proxy_provider_options.h"

#include <string>
#include <vector>

namespace features::form {

// The entries of one kind that the member editor shows for a record, in the record's order:
// names, "*" for an include-all switch that is on, or filter patterns. An absent field gives
// none.
[[nodiscard]] std::vector<std::string> memberValues(const models::ProxyGroup& group,
                                                    models::MemberKind kind);
// A provider has only its two filters: the exclude filter for ExcludeFilter, the filter for
// every other kind.
[[nodiscard]] std::vector<std::string> memberValues(const models::ProxyProviderOptions& options,
                                                    models::MemberKind kind);

} // namespace features::form
