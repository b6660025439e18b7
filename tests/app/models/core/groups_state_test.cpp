#include "app/models/core/groups_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using models::Group;
using models::GroupsState;

Group group(std::string name, const std::vector<std::string>& members)
{
    Group made;
    made.name = std::move(name);
    for (const std::string& member : members)
        made.all.push_back({member, "Shadowsocks", std::nullopt, std::nullopt});
    return made;
}

std::vector<std::string> namesOf(const models::GroupView& shown)
{
    std::vector<std::string> names;
    for (const models::Proxy& member : shown)
        names.push_back(member.name);
    return names;
}

const std::vector<Group> kListing = {group("A", {"a", "b", "c"}), group("B", {"d"})};

TEST(GroupsState, AViewReadsTheSharedListingThroughItsPositions)
{
    const GroupsState all(kListing);
    const GroupsState picked =
        all.select({{1, std::nullopt}, {0, std::vector<std::uint32_t>{2, 0}}});

    EXPECT_EQ(&picked.listing(), &all.listing()) << "a view copies no group";
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0].name(), "B");
    EXPECT_EQ(namesOf(picked[0]), (std::vector<std::string>{"d"}));
    EXPECT_EQ(namesOf(picked[1]), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(picked[1].group().all.size(), 3u);
    const Group own = picked[1].toGroup();
    EXPECT_EQ(own.name, "A");
    EXPECT_EQ(own.all, (std::vector<models::Proxy>{kListing[0].all[2], kListing[0].all[0]}));
}

TEST(GroupsState, EqualWhenShowingEqualGroupsAndMembersHoweverBuilt)
{
    const GroupsState all(kListing);
    Group retested = kListing[0];
    retested.testUrl = "https://other.test";
    struct Case {
        const char* name;
        GroupsState a;
        GroupsState b;
        bool equal;
    };
    const Case cases[] = {
        {"nothing listed", GroupsState(), GroupsState(std::vector<Group>{}), true},
        {"same picks made twice", all.select({{0, std::vector<std::uint32_t>{1}}}),
         all.select({{0, std::vector<std::uint32_t>{1}}}), true},
        {"every position spelled out", all,
         all.select({{0, std::vector<std::uint32_t>{0, 1, 2}}, {1, std::nullopt}}), true},
        {"equal listings apart", all, GroupsState(kListing), true},
        {"other member order", all.select({{0, std::vector<std::uint32_t>{0, 1}}}),
         all.select({{0, std::vector<std::uint32_t>{1, 0}}}), false},
        {"a group left out", all, all.select({{0, std::nullopt}}), false},
        {"same members, other test URL", GroupsState({kListing[0]}), GroupsState({retested}),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

} // namespace
