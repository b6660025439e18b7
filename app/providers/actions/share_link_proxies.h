#pragma once

#include "app/models/record/json_codec.h"

#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace providers {

// The proxies the core decoded from share links (one list per link, in link order), each named
// by models::proxyDisplayName and renamed so that no two share a name and none takes a name
// the core keeps for itself: a taken name gets "-01", "-02", ... Throws common::MessageException
// naming the first link that decoded to nothing, or saying that no proxy could be read when there
// was only one link (or none).
[[nodiscard]] std::vector<records::Json>
uniquelyNamedProxies(const std::vector<std::string>& links,
                     const std::vector<std::vector<records::Json>>& decoded,
                     const l10n::AppLocalizations& messages);

// The first proxy's name, or that name with the number of proxies when there are several.
[[nodiscard]] std::string shareLinkLabelHint(const std::vector<records::Json>& proxies,
                                             const l10n::AppLocalizations& messages);

} // namespace providers
