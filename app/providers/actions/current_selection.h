#pragma once

#include <functional>
#include <string>

namespace models {
struct Profile;
}
namespace reactive {
class Container;
}

namespace providers {

// Records the proxy chosen in a group of the current profile and stores the profile through
// put. Without a current profile, or when it already holds that choice, nothing is stored.
void recordCurrentSelection(reactive::Container& container,
                            const std::function<void(const models::Profile&)>& put,
                            const std::string& groupName, const std::string& proxyName);

} // namespace providers
