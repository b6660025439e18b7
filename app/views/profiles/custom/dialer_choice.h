#pragma once

#include "app/models/quelt_config/custom_profile_data.h"
#include "app/models/quelt_config/custom_proxy.h"
#include "app/views/profiles/custom/member_picker.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace database {
class ProxyDialers;
}

namespace views::profiles {

// The stored proxies a profile's groups list, in stored order: those that may dial through
// another proxy or group in that profile.
[[nodiscard]] std::vector<models::CustomProxy>
dialerRows(const std::vector<models::CustomProxy>& stored, const models::CustomProfileData& data);

// What the dialer sheet of one proxy offers: "None" (the empty name), then the listed proxies
// and the groups of the profile through which the proxy would not reach itself again, each
// with its type beneath.
struct DialerChoices {
    std::vector<NamedChoice> localProxies;
    std::vector<NamedChoice> groups;
    // The proxy's present target; empty when it has none.
    std::string current;
};

[[nodiscard]] DialerChoices dialerChoicesFor(const models::CustomProxy& proxy,
                                             const std::vector<models::CustomProxy>& stored,
                                             const models::CustomProfileData& data,
                                             const std::map<std::int64_t, std::string>& links);

// Stores a choice of the sheet: the empty name removes the proxy's link, any other sets it.
void chooseDialer(database::ProxyDialers& store, std::int64_t proxyId, const std::string& choice);

} // namespace views::profiles
