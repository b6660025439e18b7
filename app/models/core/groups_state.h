#pragma once

#include "app/models/core/group.h"
#include "app/models/core/group_view.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace models {

// Groups as a proxies view shows them: a listing shared by every view of it and never changed
// in place, and which of its groups and members this view shows. A search over tens of
// thousands of members so costs a list of positions per group kept, not a copy of members.
// Two states compare equal when they show equal groups with equal members.
class GroupsState final {
public:
    // A group of the listing by position, and the positions of its members shown in the order
    // shown; none shows every member.
    struct Shown {
        std::uint32_t group = 0;
        std::optional<std::vector<std::uint32_t>> members;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    using Iterator = IndexedIterator<const GroupsState*, GroupView, GroupView>;

    // Nothing listed.
    GroupsState();
    // Every group and member of listing.
    explicit GroupsState(std::vector<Group> listing);

    // A view of the same listing showing only shown, in that order. Positions must lie within
    // the listing.
    [[nodiscard]] GroupsState select(std::vector<Shown> shown) const;

    // Every group as listed, whatever this view shows.
    [[nodiscard]] const std::vector<Group>& listing() const { return *m_listing; }
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] bool empty() const { return size() == 0; }
    [[nodiscard]] GroupView operator[](std::size_t index) const;
    [[nodiscard]] Iterator begin() const { return {this, 0}; }
    [[nodiscard]] Iterator end() const { return {this, size()}; }

    friend bool operator==(const GroupsState& a, const GroupsState& b);

private:
    GroupsState(std::shared_ptr<const std::vector<Group>> listing,
                std::shared_ptr<const std::vector<Shown>> shown);

    std::shared_ptr<const std::vector<Group>> m_listing;
    // Null shows the whole listing.
    std::shared_ptr<const std::vector<Shown>> m_shown;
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
