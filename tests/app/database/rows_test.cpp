/*
 * Checks how row records become columns, are stored, and are read back, using a fresh in-memory
 * database for each test. Most rows go in through companions; raw SQL is used where a test needs
 * stored values that are damaged or unsupported. The fixture gathers messages from two log sinks
 * into one list, so a test can check both which rows survive and how many problems were reported.
 * Tests that expect an exact number of warnings therefore depend on nothing else having logged
 * before.
 */
#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"

#include "app/common/common_print.h"
#include "app/models/profile/profile_row.h"
#include "app/models/record/damage_log.h"
#include "tests/support/installed_logger.h"

#include <gtest/gtest.h>

namespace database {
namespace {

class RowsTest : public ::testing::Test {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    RowsTest() : connection(Connection::open(":memory:"))
    {
        // SQLite enforces foreign keys per connection and usually leaves them off, so without this
        // line the tests would not notice a broken or cascading reference.
        connection->execute("PRAGMA foreign_keys = ON");
        createSchema(*connection);
        common::commonPrint().setSink([this](const models::Log& log) {
            if (log.logLevel == models::LogLevel::Warning)
                warnings.push_back(log.payload);
        });
        // Unlike the sink above, this one keeps messages of every severity, so anything logged by
        // the records code counts as a warning here.
        records::setLogSink([this](records::LogSeverity, std::string_view message) {
            warnings.emplace_back(message);
        });
    }
    ~RowsTest() override
    {
        // Both sinks capture this fixture and write to its list, so they are removed before its
        // members are destroyed.
        common::commonPrint().setSink({});
        records::setLogSink({});
    }

    // Label and URL derive from the id, so profile(2) is labelled "p2" and two profiles can be
    // told apart. Optional fields are left unset for tests to fill in.
    models::ProfileRow profile(std::int64_t id)
    {
        models::ProfileRow row;
        row.id = id;
        row.type = "url";
        row.label = "p" + std::to_string(id);
        row.url = "https://example.test/" + std::to_string(id);
        row.extendType = "standard";
        row.autoUpdateDurationMillis = 86'400'000;
        row.selectedMap = R"({"g":"a"})";
        row.unfoldSet = R"(["g"])";
        return row;
    }

    template <typename R>
    std::vector<R> readAll(Filter filter = {})
    {
        return selectRows<R>(std::move(filter)).read(*connection);
    }

    std::unique_ptr<Connection> connection;
    std::vector<std::string> warnings;
};

TEST_F(RowsTest, WritesAndReadsBackEveryTablesRowRecord)
{
    models::ProfileRow withEverything = profile(1);
    // The optional fields are filled in here and left out in profile(2), so the comparison covers
    // both present and absent values.
    withEverything.currentGroupName = "g";
    withEverything.ageSecretKey = "AGE-SECRET-KEY-1";
    withEverything.lastUpdateDate = 1'700'000'000;
    withEverything.scriptId = 9;
    withEverything.subscriptionInfo = R"({"upload":1})";
    withEverything.order = 3;
    upsertRow(*connection, Companion::of(withEverything));
    upsertRow(*connection, Companion::of(profile(2)));
    EXPECT_EQ(readAll<models::ProfileRow>(),
              (std::vector<models::ProfileRow>{withEverything, profile(2)}));

    const ScriptRow script{5, "s", 1'700'000'000, std::nullopt, 1};
    const models::Rule rule{7,
                            1,
                            models::RuleAction::DomainSuffix,
                            "example.test",
                            "DIRECT",
                            std::nullopt,
                            std::nullopt,
                            true,
                            false,
                            "a0",
                            std::nullopt};
    const models::DisabledRule disabled{1, 7};
    const models::ProxyGroupRow group{11,
                                      1,
                                      "g",
                                      "select",
                                      std::vector<std::string>{"a", "b"},
                                      std::nullopt,
                                      R"({"hidden":true})",
                                      "a0"};
    // The final 123 would be lost if the value were cut to whole thousands, and the comparison
    // below would then fail.
    const IconRecord icon{"https://icons.test/a.png", 1'700'000'000'123};
    const IconSetRow iconSet{
        3, "set", "https://icons.test/set.json", {{"a", "https://icons.test/a.png"}}, std::nullopt,
        0};
    const QueltProviderRow provider{4,        "rule", "ads", "https://rules.test/ads.yaml",
                                    "domain", "yaml", 0};
    CustomProxyRow proxy{12, records::Json{{"name", "n"}, {"type", "ss"}}, "a0", std::nullopt};
    // The optional set has to be created before anything can be inserted into it.
    proxy.emptyOptions.emplace();
    proxy.emptyOptions->insert("udp");
    const models::ProxyDialer dialer{1, 12, "g"};
    models::IpQuality quality;
    quality.ip = "192.0.2.1";
    const IpQualityRecord judged{"192.0.2.1", quality, 1'700'000'000};
    MitmModuleRow module{13, "m", "", std::nullopt, true, 2, {}, {}, "linux", 1, 1'700'000'000};
    module.arguments.set("k", "v");

    // Parents come before the rows that carry their ids: rule 7 before the disabled rule, proxy 12
    // before its dialer. Profile 1 was stored above, so an enforced foreign key finds its target.
    upsertRow(*connection, Companion::of(script));
    upsertRow(*connection, Companion::of(rule));
    upsertRow(*connection, Companion::of(disabled));
    upsertRow(*connection, Companion::of(group));
    upsertRow(*connection, Companion::of(icon));
    upsertRow(*connection, Companion::of(iconSet));
    upsertRow(*connection, Companion::of(provider));
    upsertRow(*connection, Companion::of(proxy));
    upsertRow(*connection, Companion::of(dialer));
    upsertRow(*connection, Companion::of(judged));
    upsertRow(*connection, Companion::of(module));

    EXPECT_EQ(readAll<ScriptRow>(), std::vector{script});
    EXPECT_EQ(readAll<models::Rule>(), std::vector{rule});
    EXPECT_EQ(readAll<models::DisabledRule>(), std::vector{disabled});
    EXPECT_EQ(readAll<models::ProxyGroupRow>(), std::vector{group});
    EXPECT_EQ(readAll<IconRecord>(), std::vector{icon});
    EXPECT_EQ(readAll<IconSetRow>(), std::vector{iconSet});
    EXPECT_EQ(readAll<QueltProviderRow>(), std::vector{provider});
    EXPECT_EQ(readAll<CustomProxyRow>(), std::vector{proxy});
    EXPECT_EQ(readAll<models::ProxyDialer>(), std::vector{dialer});
    EXPECT_EQ(readAll<IpQualityRecord>(), std::vector{judged});
    EXPECT_EQ(readAll<MitmModuleRow>(), std::vector{module});
    // Reading can replace or skip a damaged value with just a warning, so an empty list shows that
    // no value written here was taken for damaged.
    EXPECT_TRUE(warnings.empty());
}

TEST_F(RowsTest, ResavingAProfileUpdatesItInPlaceAndKeepsItsChildren)
{
    models::ProfileRow row = profile(1);
    row.scriptId = 4;
    // One row is reported both for this insert and for the update below.
    EXPECT_EQ(upsertRow(*connection, Companion::of(row)), 1);
    // A child of profile 1, stored between the two saves so that the second one could harm it.
    upsertRow(*connection, Companion::of(models::ProxyGroupRow{11, 1, "g", "select", std::nullopt,
                                                               std::nullopt, "{}", std::nullopt}));
    row.label = "renamed";
    // The stored script id is 4 at this point. The comparison below holds only if saving an absent
    // value clears the column instead of leaving the old number.
    row.scriptId.reset();
    EXPECT_EQ(upsertRow(*connection, Companion::of(row)), 1);
    EXPECT_EQ(readAll<models::ProfileRow>(), std::vector{row});
    // A save that deleted and reinserted the profile, as SQLite's INSERT OR REPLACE does, could
    // take the group with it through a cascading delete or fail on the reference.
    EXPECT_EQ(readAll<models::ProxyGroupRow>().size(), 1u);
}

TEST_F(RowsTest, ReadsColumnsUnderATablePrefix)
{
    upsertRow(*connection, Companion::of(ScriptRow{5, "s", 10, "https://s.test", 1}));
    // Each column is renamed with the prefix in its name, the way a join keeps equally named
    // columns of several tables apart.
    const SqlRows rows = connection->query(
        "SELECT s.id AS \"s.id\", s.label AS \"s.label\", s.last_update_time AS "
        "\"s.last_update_time\", s.url AS \"s.url\", s.\"order\" AS \"s.order\" FROM scripts s");
    // With the prefix "s", the id is looked up as "s.id".
    EXPECT_EQ(readRow<ScriptRow>(rows.at(0), "s"), (ScriptRow{5, "s", 10, "https://s.test", 1}));
    // Without a prefix the plain names are looked up, which this result does not have; a missing
    // column raises an error and is not read as null.
    EXPECT_THROW((void)readRow<ScriptRow>(rows.at(0)), DatabaseException);
}

TEST_F(RowsTest, TurnsDamagedGuardedValuesIntoDefaultsWithOneWarning)
{
    // The module's arguments are valid JSON, but the value 1 is a number where the map holds
    // strings, so the shape is wrong and not the syntax.
    connection->executeScript(
        "INSERT INTO mitm_modules (id, name, last_update_time, arguments) VALUES (1, 'm', 0, "
        "'{\"a\":1}');"
        "INSERT INTO custom_proxies (id, definition, empty_options) VALUES (1, '{}', "
        "'[\"x\",\"x\",\"y\"]'), (2, '{}', NULL), (3, '{}', '[]');"
        "INSERT INTO proxy_groups (id, profile_id, name, type, proxies) SELECT 1, 1, 'g', "
        "'select', 'not json' FROM (SELECT 1) WHERE 0;");
    const auto modules = readAll<MitmModuleRow>();
    // The module itself survives; only its arguments fall back to an empty map.
    ASSERT_EQ(modules.size(), 1u);
    EXPECT_TRUE(modules[0].arguments.empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("Discarded damaged string map and restored defaults: "))
        << warnings[0];

    const auto proxies = readAll<CustomProxyRow>();
    ASSERT_EQ(proxies.size(), 3u);
    // The options form a set, so "x", "x", "y" gives two entries.
    EXPECT_EQ(proxies[0].emptyOptions->size(), 2u);
    // A NULL column and a stored empty list stay distinct: the first reads as no set at all, the
    // second as a set with nothing in it.
    EXPECT_FALSE(proxies[1].emptyOptions.has_value());
    EXPECT_TRUE(proxies[2].emptyOptions.has_value() && proxies[2].emptyOptions->empty());
}

TEST_F(RowsTest, LeavesOutUnreadableRowsWithAWarningEach)
{
    struct Case {
        const char* name;
        const char* rows;
        const char* table;
    };
    // Each case puts the bad row between two good ones. The first breaks the JSON syntax with an
    // unclosed bracket; the second is valid JSON whose icon name is a number.
    const Case cases[] = {
        {"damaged unguarded json",
         "INSERT INTO custom_proxies (id, definition) VALUES (1, '{}'), (2, '[1'), (3, '{}')",
         "custom_proxies"},
        {"icons of the wrong shape",
         "INSERT INTO icon_sets (id, name, url, icons) VALUES (1, 'a', '', '[]'), (2, 'b', '', "
         "'[{\"name\":1}]'), (3, 'c', '', '[]')",
         "icon_sets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so warnings from the previous case must go before this
        // one's are counted.
        warnings.clear();
        connection->execute(c.rows);
        std::vector<std::int64_t> ids;
        // The record type is a template argument, so it cannot be picked from the table name at
        // run time and needs a branch.
        if (std::string(c.table) == "custom_proxies") {
            for (const auto& row : readAll<CustomProxyRow>())
                ids.push_back(row.id);
        } else {
            for (const auto& row : readAll<IconSetRow>())
                ids.push_back(row.id);
        }
        // Id 3 shows that reading carries on after the bad row and does not stop there.
        EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 3}));
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(std::string("Skipped unreadable ") + c.table + " row: "),
                  std::string::npos)
            << warnings[0];
    }
}

TEST_F(RowsTest, SkipsRowsItsMapperRefuses)
{
    // The type is plain text in the row record, so "ftp" can be decoded; it is the mapper that
    // refuses it.
    connection->executeScript("INSERT INTO profiles (id, type, label, url, extend_type, "
                              "auto_update_duration_millis, auto_update, selected_map, "
                              "unfold_set) VALUES (1, 'url', 'a', '', 'standard', 0, 1, '{}', "
                              "'[]'), (2, 'ftp', 'b', '', 'standard', 0, 1, '{}', '[]');");
    const auto labels =
        selectMapped<models::ProfileRow, std::string>([](const models::ProfileRow& row) {
            // An exception thrown here makes the query skip the row with a warning and does not
            // fail the whole read.
            return models::fromRow(row).label;
        }).read(*connection);
    EXPECT_EQ(labels, std::vector<std::string>{"a"});
    ASSERT_EQ(warnings.size(), 1u);
    // The mapper's own message follows the table prefix, so the log tells why the row was left
    // out.
    EXPECT_NE(warnings[0].find("Skipped unreadable profiles row: `ftp` is not one of the "
                               "supported values: file, url, custom"),
              std::string::npos)
        << warnings[0];
}

TEST_F(RowsTest, BuildsColumnMapsFromPresentValuesOnly)
{
    const ColumnValues ofRow = columnValues(ScriptRow{1, "s", 0, std::nullopt, std::nullopt});
    // The id, the label and the time remain, while the absent url and order get no entry. The time
    // of 0 counts as present.
    ASSERT_EQ(ofRow.size(), 3u);
    EXPECT_EQ(ofRow[2].first, "last_update_time");

    Companion urlCleared(scriptsTable());
    // An explicit null is kept as an entry, so a companion can clear a column, which differs from
    // not mentioning it.
    urlCleared.set("url", nullptr);
    ASSERT_EQ(urlCleared.values().size(), 1u);
    EXPECT_TRUE(isNull(urlCleared.values()[0].second));

    Companion labelOnly(scriptsTable());
    labelOnly.set("order", std::int64_t(2)).set("label", std::string("x"));
    // The label is printed first although it was set last, so the text does not follow the order
    // of the calls.
    EXPECT_EQ(labelOnly.toString(), "ScriptsCompanion(label: \"x\", order: 2)");
}

TEST_F(RowsTest, RefusesAnInsertWithoutARequiredColumnButAcceptsTheUpdate)
{
    upsertRow(*connection, Companion::of(ScriptRow{1, "s", 0, std::nullopt, std::nullopt}));
    // Leaves out the last update time, which an insert needs and an update does not.
    Companion relabel(scriptsTable());
    relabel.set("id", std::int64_t(1)).set("label", std::string("t"));
    // Caught by hand, as the test inspects the error's code and full text and not just its type.
    try {
        // An upsert may have to insert, so required columns are checked even though row 1 already
        // exists.
        upsertRow(*connection, relabel);
        FAIL() << "accepted";
    } catch (const DatabaseException& error) {
        EXPECT_EQ(error.code(), "invalid_data");
        EXPECT_EQ(std::string(error.what()),
                  "Sorry, ScriptsCompanion(id: 1, label: \"t\") cannot be used for that because: "
                  "\nlastUpdateTime: This value was required, but isn't present");
    }
    // The update writes just the columns that were set, so the same companion is accepted and
    // changes one row.
    EXPECT_EQ(updateWhere(*connection, relabel, columnEquals("id", std::int64_t(1))), 1);
    EXPECT_EQ(readAll<ScriptRow>().at(0).label, "t");

    Companion wrongKind(scriptsTable());
    // An integer for a text column is refused, although SQLite itself would usually store it after
    // converting it.
    wrongKind.set("label", std::int64_t(3));
    EXPECT_THROW(updateWhere(*connection, wrongKind, {}), DatabaseException);
}

TEST_F(RowsTest, HidesSecretsInTheTextForm)
{
    models::ProfileRow row = profile(1);
    row.ageSecretKey = "AGE-SECRET-KEY-1XYZ";
    const std::string text = Companion::of(row).toString();
    // Looks for the tail of the key, so a text that hides only its beginning would fail too.
    EXPECT_EQ(text.find("XYZ"), std::string::npos);
    EXPECT_NE(text.find("ageSecretKey: ***"), std::string::npos);
    // The password sits inside the JSON definition, so hiding it cannot depend on a column of its
    // own. Both the companion's text and the record's text must leave it out.
    CustomProxyRow proxy{1, records::Json{{"password", "hunter2"}}, std::nullopt, std::nullopt};
    EXPECT_EQ(Companion::of(proxy).toString().find("hunter2"), std::string::npos);
    EXPECT_EQ(proxy.toString().find("hunter2"), std::string::npos);
}

TEST_F(RowsTest, DeletesKeysInChunksOfNineHundred)
{
    struct Case {
        std::size_t keys;
        int statements;
    };
    // With 900 keys to a statement, 1801 keys need three (900, 900 and 1), exactly 900 need one,
    // and an empty list runs none.
    for (const Case c : {Case{1801, 3}, Case{900, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.keys);
        std::vector<SqlValue> keys;
        // A single transaction spares a commit for each of up to 1806 inserts.
        connection->transaction([&](Connection& t) {
            // The five extra rows are never listed for deletion, so they must be what remains in
            // each case, even the one without keys.
            for (std::size_t i = 0; i < c.keys + 5; ++i)
                t.execute("INSERT INTO ip_qualities (ip, quality, checked_at) VALUES (?, '{}', 0)",
                          {std::to_string(i)});
        });
        for (std::size_t i = 0; i < c.keys; ++i)
            keys.emplace_back(std::to_string(i));
        // The result is the number of statements run, not the number of rows deleted.
        EXPECT_EQ(deleteInChunks(*connection, ipQualitiesTable(), keys, "ip"), c.statements);
        EXPECT_EQ(countRows(ipQualitiesTable()).read(*connection), 5);
        // An empty filter matches the whole table. The next case inserts the same keys from "0"
        // on, so leftovers would collide or distort the count.
        deleteWhere(*connection, ipQualitiesTable(), {});
    }
}

TEST_F(RowsTest, ReplacesRowsKeepingExactlyTheGivenOnes)
{
    const auto script = [](std::int64_t id) {
        return Companion::of(ScriptRow{id, "s" + std::to_string(id), 0, std::nullopt, id});
    };
    upsertRows(*connection, {script(1), script(2), script(3)});
    // The filter picks the rows to delete: of 1, 2 and 3, it removes 1 and 3. Script 2 is then
    // saved again and 4 is added.
    replaceRows(*connection, scriptsTable(), {script(2), script(4)}, columnNotIn("id", {2, 4}));
    std::vector<std::int64_t> ids;
    for (const auto& row : readAll<ScriptRow>())
        ids.push_back(row.id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 4}));

    // No rows given: keeping exactly them empties the table.
    replaceRows(*connection, scriptsTable(), {}, columnNotIn("id", {}));
    EXPECT_TRUE(readAll<ScriptRow>().empty());
    upsertRows(*connection, {script(1), script(2)});
    // The empty filter covers the whole table, so scripts 1 and 2 have to go and 8 comes first.
    replaceRows(*connection, scriptsTable(), {script(8)}, {}, PreDelete::Yes);
    EXPECT_EQ(readAll<ScriptRow>().at(0).id, 8);
}

TEST_F(RowsTest, FiltersEnumerationColumnsByMemberName)
{
    // Row 1 meets both conditions below, row 2 has no behavior, and row 3 has another kind, so the
    // combined filter finds one.
    connection->executeScript(
        "INSERT INTO quelt_providers (id, kind, label, url, behavior) VALUES (1, 'rule', 'a', "
        "'', 'domain'), (2, 'rule', 'b', '', NULL), (3, 'proxy', 'c', '', 'domain');");
    EXPECT_EQ(readAll<QueltProviderRow>(enumColumnEquals("behavior", "domain") &&
                                        enumColumnEquals("kind", "rule"))
                  .size(),
              1u);
    // In SQL, comparing with NULL is never true, so row 2 can only be found through the separate
    // null test.
    EXPECT_EQ(countRows(queltProvidersTable(), columnIsNull("behavior")).read(*connection), 1);
}

} // namespace
} // namespace database
