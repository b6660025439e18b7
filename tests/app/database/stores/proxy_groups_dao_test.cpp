/*
 * Checks how proxy groups are stored, read back, renamed and replaced through ProxyGroupsDao,
 * looking at the models it returns as well as at the raw columns. Profiles 1 and 2 exist before
 * each test, so a change to one can be checked against the other. Several tests overwrite a column
 * with direct SQL and then go through the DAO again, to see how it treats contents it did not
 * write. The warnings collected by the fixture tell which damaged rows were repaired, skipped or
 * deleted.
 */
#include "app/database/stores/proxy_groups_dao.h"

#include "tests/support/database/store_fixture.h"

namespace database {
namespace {

using models::GroupType;
using models::ProxyGroup;

// A null profileId is fine for addGroup and replaceProfileGroups, which take the owner as an
// argument. insertAllRows has no such argument and refuses the group.
ProxyGroup group(std::int64_t id, std::optional<std::int64_t> profileId, std::string name,
                 std::optional<std::string> order = std::nullopt)
{
    ProxyGroup made;
    made.id = id;
    made.profileId = profileId;
    made.name = std::move(name);
    made.order = std::move(order);
    return made;
}

std::vector<std::string> namesOf(const std::vector<ProxyGroup>& groups)
{
    std::vector<std::string> names;
    for (const ProxyGroup& each : groups)
        names.push_back(each.name);
    return names;
}

class ProxyGroupsDaoTest : public StoreTest {
protected:
    ProxyGroupsDaoTest()
    {
        addProfile(1);
        addProfile(2);
    }

    std::vector<ProxyGroup> groupsOf(std::int64_t profileId)
    {
        return ProxyGroupsDao::byProfileId(profileId).read(*connection);
    }

    // The column name is joined into the SQL text because SQL cannot bind a column name as a
    // parameter; the id is bound.
    std::string column(const std::string& name, std::int64_t id)
    {
        return connection->query("SELECT " + name + " FROM proxy_groups WHERE id = ?", {id})
            .at(0)
            .text(name);
    }
};

TEST_F(ProxyGroupsDaoTest, StoresOptionsInTheDefinitionAndReadsThemBack)
{
    ProxyGroup bare = group(1, 1, "Bare", "a0");
    ProxyGroup timed = group(2, 1, "Timed", "a1");
    timed.type = GroupType::URLTest;
    timed.proxies = std::vector<std::string>{"A", "B"};
    timed.interval = 300;
    timed.lazy = true;
    ProxyGroupsDao::addGroup(*connection, 1, std::nullopt, bare);
    ProxyGroupsDao::addGroup(*connection, 1, std::nullopt, timed);

    // Name, type, members and order have columns of their own, so the definition holds just the
    // remaining options, and only those that are set. A group with none of them stores an empty
    // object.
    EXPECT_EQ(column("definition", 1), "{}");
    EXPECT_EQ(column("definition", 2), R"({"interval":300,"lazy":true})");
    EXPECT_EQ(column("type", 2), "url-test");
    // With a null order argument the key carried by the group is kept, so both groups read back
    // exactly as they were added.
    EXPECT_EQ(groupsOf(1), (std::vector<ProxyGroup>{bare, timed}));
}

TEST_F(ProxyGroupsDaoTest, KeylessGroupsComeLastAndColumnsWinOverTheDefinition)
{
    // SQLite sorts nulls before other values in ascending order, so the read has to place this
    // group behind a0 and a1 deliberately. It is added first so that insertion order cannot give
    // the expected result by chance.
    ProxyGroupsDao::addGroup(*connection, 1, std::nullopt, group(1, std::nullopt, "Keyless"));
    ProxyGroupsDao::addGroup(*connection, 1, "a1", group(2, std::nullopt, "Second"));
    ProxyGroupsDao::addGroup(*connection, 1, "a0", group(3, std::nullopt, "First"));
    // The JSON now disagrees with the name and order columns. The row must still read as First at
    // a0, while hidden, which is found only in the JSON, is taken from there.
    connection->execute(
        R"(UPDATE proxy_groups SET definition = '{"name":"Other","order":"zz","hidden":true}' WHERE id = 3)");

    const auto groups = groupsOf(1);
    EXPECT_EQ(namesOf(groups), (std::vector<std::string>{"First", "Second", "Keyless"}));
    EXPECT_EQ(groups[0].order, "a0");
    EXPECT_EQ(groups[0].hidden, true);
}

TEST_F(ProxyGroupsDaoTest, AProfilesGroupsAreReadIntoAListSizedToThem)
{
    ProxyGroupsDao::addGroup(*connection, 1, "a0", group(1, std::nullopt, "First"));
    ProxyGroupsDao::addGroup(*connection, 1, "a1", group(2, std::nullopt, "Second"));
    ProxyGroupsDao::addGroup(*connection, 2, "a0", group(3, std::nullopt, "Other"));

    const std::vector<ProxyGroup> groups = groupsOf(1);
    EXPECT_EQ(namesOf(groups), (std::vector<std::string>{"First", "Second"}));
    // Reserving for all three rows of the table, instead of the two of profile 1, would leave a
    // capacity of at least 3.
    EXPECT_EQ(groups.capacity(), groups.size());
}

TEST_F(ProxyGroupsDaoTest, DamagedRowsAreRepairedOrSkippedWithAWarning)
{
    ProxyGroupsDao::addGroup(*connection, 1, "a0", group(1, std::nullopt, "Array"));
    ProxyGroupsDao::addGroup(*connection, 1, "a1", group(2, std::nullopt, "Yes"));
    ProxyGroupsDao::addGroup(*connection, 1, "a2", group(3, std::nullopt, "Bogus"));
    // Three degrees of damage follow. A definition that is not an object loses all its options but
    // the row stays; a value of the wrong type is dropped alone, so interval 5 survives beside the
    // bad lazy; an unknown type makes the whole row unreadable.
    connection->execute("UPDATE proxy_groups SET definition = '[1]' WHERE id = 1");
    connection->execute(
        R"(UPDATE proxy_groups SET definition = '{"lazy":"yes","interval":5}' WHERE id = 2)");
    connection->execute("UPDATE proxy_groups SET type = 'bogus' WHERE id = 3");

    const auto groups = groupsOf(1);
    ASSERT_EQ(namesOf(groups), (std::vector<std::string>{"Array", "Yes"}));
    EXPECT_EQ(groups[1].lazy, std::nullopt);
    EXPECT_EQ(groups[1].interval, 5);
    EXPECT_TRUE(warned("Discarded damaged proxy group options and restored defaults: "));
    EXPECT_TRUE(warned("Discarded damaged proxy group options values lazy"));
    EXPECT_TRUE(warned("Skipped unreadable proxy_groups row: "));
}

TEST_F(ProxyGroupsDaoTest, AReplaceLogsOnlyTheUnreadableRowsItDeletes)
{
    ProxyGroupsDao::addGroup(*connection, 1, "a0", group(1, std::nullopt, "Damaged"));
    ProxyGroupsDao::addGroup(*connection, 1, "a1", group(2, std::nullopt, "Bogus"));
    connection->execute("UPDATE proxy_groups SET definition = '[1]' WHERE id = 1");
    connection->execute("UPDATE proxy_groups SET type = 'bogus' WHERE id = 2");

    ProxyGroupsDao::replaceProfileGroups(*connection, 1, {group(3, std::nullopt, "New")});
    // A read would repair row 1 and merely lose its options, so deleting it is not worth a
    // warning. Row 2 could not be read at all, so its removal is the one that gets logged. The
    // count is checked before groupsOf reads the table again.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Deleted unreadable proxy_groups row while replacing the list: "),
              std::string::npos)
        << warnings[0];
    EXPECT_EQ(namesOf(groupsOf(1)), std::vector<std::string>{"New"});
}

TEST_F(ProxyGroupsDaoTest, AGroupWithoutAProfileIsRefusedBeforeAnyWrite)
{
    try {
        // This call succeeds, because the group takes profile 1 from the argument. The next one
        // throws over C, and B, although valid and earlier in the list, is not stored either: the
        // owners are checked for the whole list before the first insert.
        ProxyGroupsDao::replaceProfileGroups(*connection, 1, {group(1, std::nullopt, "A")});
        ProxyGroupsDao::insertAllRows(*connection, {group(2, 1, "B"), group(3, std::nullopt, "C")});
        FAIL() << "expected a refusal";
    } catch (const DatabaseException& error) {
        EXPECT_EQ(error.code(), "invalid_data");
    }
    EXPECT_EQ(namesOf(groupsOf(1)), std::vector<std::string>{"A"});
}

TEST_F(ProxyGroupsDaoTest, NamesCountsAndProviderUsersAcrossProfiles)
{
    ProxyGroup auto1 = group(1, 1, "Auto");
    auto1.use = std::vector<std::string>{"Sub"};
    ProxyGroupsDao::addGroup(*connection, 1, std::nullopt, auto1);
    ProxyGroupsDao::addGroup(*connection, 2, std::nullopt, group(2, 2, "Auto"));
    ProxyGroupsDao::addGroup(*connection, 2, std::nullopt, group(3, 2, "Only2"));

    auto names = ProxyGroupsDao::groupNames().read(*connection);
    // Sorted here so that the check does not depend on the order in which names are returned. Auto
    // exists in both profiles but is listed once.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Auto", "Only2"}));
    // Auto stays because profile 1 has it too, while Only2, found in profile 2 alone, is gone: the
    // argument leaves a profile out instead of selecting it.
    names = ProxyGroupsDao::groupNames(2).read(*connection);
    EXPECT_EQ(names, std::vector<std::string>{"Auto"});
    EXPECT_EQ(ProxyGroupsDao::countByProfileId(2).read(*connection), 2);
    EXPECT_EQ(ProxyGroupsDao::profilesUsingProvider("Sub").read(*connection),
              std::set<std::int64_t>{1});
    // Auto is the name of a group, not an entry in a provider list, so it matches nothing.
    EXPECT_TRUE(ProxyGroupsDao::profilesUsingProvider("Auto").read(*connection).empty());
}

TEST_F(ProxyGroupsDaoTest, RenamesAProviderInUseListsAndPositionsOfTheGivenProfiles)
{
    ProxyGroup positioned = group(1, 1, "P");
    // A appears twice to show that each occurrence is renamed. In the position map B comes before
    // A, and the renamed key must keep its place and its value.
    positioned.use = std::vector<std::string>{"A", "B", "A"};
    positioned.usePosition = records::OrderedMap<std::string, std::int64_t>{{"B", 1}, {"A", 0}};
    ProxyGroup plain = group(2, 1, "Q");
    plain.use = std::vector<std::string>{"A"};
    plain.hidden = true;
    ProxyGroup elsewhere = group(3, 2, "R");
    elsewhere.use = std::vector<std::string>{"A"};
    for (const ProxyGroup& each : {positioned, plain, elsewhere})
        ProxyGroupsDao::addGroup(*connection, *each.profileId, std::nullopt, each);
    const std::string plainDefinition = column("definition", 2);

    // The new name comes before the old one in the arguments. An empty set of profiles renames
    // nothing; it does not stand for all profiles.
    ProxyGroupsDao::renameProvider(*connection, {}, "X", "A");
    EXPECT_EQ(column("use", 1), R"(["A","B","A"])");

    ProxyGroupsDao::renameProvider(*connection, {1}, "X", "A");
    EXPECT_EQ(column("use", 1), R"(["X","B","X"])");
    EXPECT_EQ(column("definition", 1), R"({"use-position":{"B":1,"X":0}})");
    EXPECT_EQ(column("use", 2), R"(["X"])");
    // This group has no position map, so its definition text must come through unchanged. Group 3
    // also uses A but belongs to profile 2, which was not given.
    EXPECT_EQ(column("definition", 2), plainDefinition);
    EXPECT_EQ(column("use", 3), R"(["A"])");
}

TEST_F(ProxyGroupsDaoTest, UpdatesOnlyTheGroupsATransformChanges)
{
    ProxyGroup a = group(1, 1, "A", "a0");
    a.proxies = std::vector<std::string>{"old"};
    ProxyGroupsDao::addGroup(*connection, 1, std::nullopt, a);
    ProxyGroupsDao::addGroup(*connection, 1, std::nullopt, group(2, 1, "B", "a1"));
    // The space marks the row: a definition without options is written as {}, so finding { }
    // afterwards proves that this row was not written again. B has no members to rename, so the
    // transform returns it unchanged.
    connection->execute("UPDATE proxy_groups SET definition = '{ }' WHERE id = 2");

    ProxyGroupsDao::updateAll(*connection, groupsOf(1), [](const ProxyGroup& each) {
        return each.renameProxies({{"old", "new"}});
    });

    EXPECT_EQ(groupsOf(1).front().proxies, std::vector<std::string>{"new"});
    EXPECT_EQ(column("definition", 2), "{ }");
}

TEST_F(ProxyGroupsDaoTest, ReplacesDeletesAndMergesGroups)
{
    ProxyGroupsDao::addGroup(*connection, 1, "a0", group(1, 1, "Old"));
    ProxyGroupsDao::addGroup(*connection, 2, "a0", group(2, 2, "Kept"));
    ProxyGroupsDao::replaceProfileGroups(
        *connection, 1, {group(3, std::nullopt, "N0", "a0"), group(4, std::nullopt, "N1", "a1")});
    EXPECT_EQ(namesOf(groupsOf(1)), (std::vector<std::string>{"N0", "N1"}));
    EXPECT_EQ(namesOf(groupsOf(2)), std::vector<std::string>{"Kept"});

    ProxyGroupsDao::deleteGroups(*connection, {3});
    // Profile 1 now holds only N1 at a1. M0 brings a0, which would sort ahead of N1, but
    // insertAllRows appends and gives it the next key, a2. M1 likewise lands behind Kept, whose
    // key it shares.
    ProxyGroupsDao::insertAllRows(*connection, {group(5, 1, "M0", "a0"), group(6, 2, "M1", "a0")});
    auto first = groupsOf(1);
    EXPECT_EQ(namesOf(first), (std::vector<std::string>{"N1", "M0"}));
    EXPECT_EQ(first[1].order, "a2");
    EXPECT_EQ(namesOf(groupsOf(2)), (std::vector<std::string>{"Kept", "M1"}));

    // Unlike replaceProfileGroups, this clears the groups of both profiles. Z comes without a key
    // and gets a0, the first key in an empty list.
    ProxyGroupsDao::replaceAllRows(*connection, {group(7, 2, "Z")});
    EXPECT_TRUE(groupsOf(1).empty());
    EXPECT_EQ(groupsOf(2).front().order, "a0");
}

TEST_F(ProxyGroupsDaoTest, DeletingAProfileRemovesItsGroups)
{
    ProxyGroupsDao::addGroup(*connection, 1, "a0", group(1, 1, "G"));
    // The profile is deleted with plain SQL, past the DAO, so the database schema itself has to
    // remove the groups along with it.
    connection->execute("DELETE FROM profiles WHERE id = 1");
    EXPECT_EQ(ProxyGroupsDao::countByProfileId(1).read(*connection), 0);
}

} // namespace
} // namespace database
