#include "app/database/backup/restore_all.h"

#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/mitm_modules_dao.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/database/stores/scripts_dao.h"
#include "tests/support/await_task.h"
#include "tests/support/database/store_fixture.h"

namespace database {
namespace {

using test_support::resultOf;

models::Profile profile(std::int64_t id)
{
    models::Profile made = models::Profile::create(id, "p" + std::to_string(id), std::nullopt);
    made.type = models::ProfileType::Custom;
    return made;
}

models::Rule rule(std::int64_t id, std::optional<std::int64_t> profileId)
{
    models::Rule made;
    made.id = id;
    made.profileId = profileId;
    made.ruleAction = models::RuleAction::DomainSuffix;
    made.content = "example" + std::to_string(id) + ".test";
    made.ruleTarget = "DIRECT";
    return made;
}

models::ProxyGroup restoredGroup(std::int64_t id, std::int64_t profileId)
{
    models::ProxyGroup made;
    made.id = id;
    made.profileId = profileId;
    made.name = "g" + std::to_string(id);
    return made;
}

models::CustomProxy proxy(std::int64_t id)
{
    return models::CustomProxy::create(
        {{"name", "P" + std::to_string(id)}, {"type", "ss"}, {"server", "example.test"}}, id);
}

models::Script restoredScript(std::int64_t id)
{
    return {id, "s", models::DateTime::fromMillisecondsSinceEpoch(0), std::nullopt, std::nullopt};
}

models::MitmModule restoredModule(std::int64_t id)
{
    models::MitmModule made;
    made.id = id;
    made.name = "m";
    return made;
}

// A profile 1 with a rule, a disabled rule, a group and a dialer link, a global rule, a custom
// proxy and a script.
models::MigrationData stored()
{
    models::MigrationData data;
    data.profiles = {profile(1)};
    data.rules = {rule(10, 1), rule(11, std::nullopt)};
    data.disabledRules = {{1, 11}};
    data.proxyGroups = {restoredGroup(20, 1)};
    data.customProxies = {proxy(30)};
    data.proxyDialers = {{1, 30, "g20"}};
    data.scripts = {restoredScript(40)};
    data.mitmModules = {restoredModule(50)};
    return data;
}

class RestoreAllTest : public StoreTest {
protected:
    RestoreAllTest() { restoreAll(*connection, stored(), RestoreMode::Merge); }

    std::map<std::string, std::int64_t> counts()
    {
        std::map<std::string, std::int64_t> result;
        for (const TableDefinition* table : schemaTables())
            result[table->name] = countRows(*table).read(*connection);
        return result;
    }
    std::map<std::string, std::int64_t> storedCounts()
    {
        return {{"custom_proxies", 1},  {"disabled_rules", 1}, {"icon_records", 0},
                {"icon_sets", 0},       {"ip_qualities", 0},   {"mitm_modules", 1},
                {"profiles", 1},        {"proxy_dialers", 1},  {"proxy_groups", 1},
                {"quelt_providers", 0}, {"rules", 2},          {"scripts", 1}};
    }
};

TEST_F(RestoreAllTest, MergingWritesEveryListAndEmptyListsWriteNothing)
{
    EXPECT_EQ(counts(), storedCounts());
    restoreAll(*connection, {}, RestoreMode::Override);
    EXPECT_EQ(counts(), storedCounts());
}

TEST_F(RestoreAllTest, OverridingWithoutProfilesEmptiesEveryProfilesRows)
{
    models::MigrationData data;
    data.scripts = {restoredScript(41)};
    restoreAll(*connection, data, RestoreMode::Override);
    auto expected = storedCounts();
    for (const char* table : {"profiles", "rules", "disabled_rules", "proxy_groups",
                              "proxy_dialers", "custom_proxies", "mitm_modules"})
        expected[table] = 0;
    EXPECT_EQ(counts(), expected);
    EXPECT_EQ(ScriptsDao::ids().read(*connection), (std::vector<std::int64_t>{41}));
}

TEST_F(RestoreAllTest, OverridingOrdersProfilesByPositionAndKeepsOnlyTheGivenOnes)
{
    models::MigrationData data;
    data.profiles = {profile(3), profile(2)};
    data.mitmModules = {restoredModule(51)};
    restoreAll(*connection, data, RestoreMode::Override);
    const auto profiles = ProfilesDao::all().read(*connection);
    ASSERT_EQ(profiles.size(), 2U);
    EXPECT_EQ(profiles[0].id, 3);
    EXPECT_EQ(profiles[0].order, 0);
    EXPECT_EQ(profiles[1].order, 1);
    EXPECT_EQ(MitmModulesDao::all().read(*connection).at(0).id, 51);
    EXPECT_EQ(counts()["scripts"], 0);
}

TEST_F(RestoreAllTest, MergedRulesTakeKeysAfterTheStoredOnes)
{
    models::MigrationData data;
    data.rules = {rule(12, std::nullopt), rule(13, std::nullopt)};
    restoreAll(*connection, data, RestoreMode::Merge);
    const auto rows =
        selectRows<models::Rule>(columnIsNull("profile_id"), "\"order\"").read(*connection);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].id, 11);
    EXPECT_LT(*rows[0].order, *rows[1].order);
    EXPECT_LT(*rows[1].order, *rows[2].order);
}

TEST_F(RestoreAllTest, RemovesRowsThatPointAtMissingProfilesRulesOrProxies)
{
    models::MigrationData data;
    data.rules = {rule(14, 99)};
    data.disabledRules = {{1, 98}};
    data.proxyGroups = {restoredGroup(21, 99)};
    data.proxyDialers = {{1, 97, "g20"}};
    restoreAll(*connection, data, RestoreMode::Merge);
    EXPECT_EQ(counts(), storedCounts());
}

TEST_F(RestoreAllTest, AFailingStatementStoresNothing)
{
    connection->execute("CREATE TRIGGER refuse BEFORE INSERT ON mitm_modules BEGIN SELECT "
                        "RAISE(ABORT, 'refused'); END");
    models::MigrationData data = stored();
    data.profiles = {profile(2)};
    data.mitmModules = {restoredModule(52)};
    EXPECT_THROW(restoreAll(*connection, data, RestoreMode::Override), std::exception);
    EXPECT_EQ(counts(), storedCounts());
    EXPECT_EQ(ProfilesDao::allIds().read(*connection), (std::vector<std::int64_t>{1}));
}

TEST_F(RestoreAllTest, TheSettingsMigrationImportsSixListsMergedAndAnnouncesOnce)
{
    auto executor = openExecutor();
    std::vector<TableSet> announced;
    QObject::connect(executor.get(), &Executor::tablesChanged,
                     [&](const TableSet& tables) { announced.push_back(tables); });
    resultOf(importMigrationData(*executor, stored()));
    const auto tables = resultOf(executor->run([](Connection& c) {
        return std::make_pair(countRows(customProxiesTable()).read(c),
                              countRows(rulesTable()).read(c));
    }));
    EXPECT_EQ(tables, std::make_pair(std::int64_t{0}, std::int64_t{2}));
    ASSERT_EQ(announced.size(), 1U);
    EXPECT_TRUE(announced[0].contains("profiles") && announced[0].contains("scripts"));
}

} // namespace
} // namespace database
