#pragma once

#include "app/models/core/group.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace models {

// Groups as a proxies view lists them. The list is shared, never changed in place: views of
// tens of thousands of members pass it along without copying, and two states compare equal
// when they hold the same list or equal ones.
struct GroupsState {
    std::shared_ptr<const std::vector<Group>> value = std::make_shared<const std::vector<Group>>();

    [[nodiscard]] const std::vector<Group>& groups() const { return *value; }
    friend bool operator==(const GroupsState& a, const GroupsState& b)
    {
        return a.value == b.value || *a.value == *b.value;
    }
};

// Where a proxy or group name leads once the groups' selections are followed.
struct SelectedProxyState {
    // The proxy finally used, or the last group whose selection is empty.
    std::string proxyName;
    // False only for an empty name.
    bool group = false;
    // The test URL of the innermost group passed that has one.
    std::optional<std::string> testUrl;
    friend bool operator==(const SelectedProxyState&, const SelectedProxyState&) = default;
};

} // namespace models
