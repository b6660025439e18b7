#pragma once

#include "app/models/core/delay.h"
#include "app/models/core/proxy.h"
#include "app/models/record/coded_exception.h"
#include "app/providers/providers_codes.h"

#include <QCoroTask>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace reactive {
class Container;
}

namespace providers {

// A group the panel's node tab asked to test is not among the groups the proxies tab shows:
// "group_not_found".
class GroupNotFoundException final : public records::CodedException {
public:
    explicit GroupNotFoundException(const std::string& name)
        : CodedException("group not found: " + name, codes::kGroupNotFound,
                         "group not found: " + name, std::nullopt)
    {}
};

using NodeResult = std::function<void(const models::Delay&)>;
// The panel's per-node test loop: tests the nodes against the URL (none: the default one) and
// reports each result as it comes.
using NodeTestLoop = std::function<QCoro::Task<void>(
    std::vector<models::Proxy> nodes, std::optional<std::string> testUrl, NodeResult onResult)>;

// Tests the members of the named group of the proxies tab through the panel's loop.
QCoro::Task<void> testNodeGroup(reactive::Container& container, std::string groupName,
                                NodeResult onResult, NodeTestLoop loop);

} // namespace providers
