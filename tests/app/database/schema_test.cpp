#include "app/database/schema/app_schema.h"

#include "app/database/sql/connection.h"
#include "app/database/sql/database_exception.h"

#include <gtest/gtest.h>

namespace database {
namespace {

// sqlite_master of a new file, row by row: type|name|sql (NULL for the automatic key indexes).
// SQLite keeps the CREATE text without "IF NOT EXISTS" and without the closing ";".
constexpr const char* kGoldenSchema = R"(
table|profiles|CREATE TABLE "profiles" ("id" INTEGER NOT NULL, "type" TEXT NOT NULL, "label" TEXT NOT NULL, "current_group_name" TEXT NULL, "url" TEXT NOT NULL, "age_secret_key" TEXT NULL, "last_update_date" INTEGER NULL, "extend_type" TEXT NOT NULL, "script_id" INTEGER NULL, "match_target" TEXT NULL, "auto_update_duration_millis" INTEGER NOT NULL, "subscription_info" TEXT NULL, "auto_update" INTEGER NOT NULL CHECK ("auto_update" IN (0, 1)), "selected_map" TEXT NOT NULL, "unfold_set" TEXT NOT NULL, "order" INTEGER NULL, "overrides" TEXT NULL, PRIMARY KEY ("id"))
table|scripts|CREATE TABLE "scripts" ("id" INTEGER NOT NULL, "label" TEXT NOT NULL, "last_update_time" INTEGER NOT NULL, "url" TEXT NULL, "order" INTEGER NULL, PRIMARY KEY ("id"))
table|rules|CREATE TABLE "rules" ("id" INTEGER NOT NULL, "profile_id" INTEGER NULL REFERENCES profiles (id) ON DELETE CASCADE, "rule_action" TEXT NOT NULL, "content" TEXT NULL, "rule_target" TEXT NULL, "rule_provider" TEXT NULL, "sub_rule" TEXT NULL, "no_resolve" INTEGER NOT NULL DEFAULT 0 CHECK ("no_resolve" IN (0, 1)), "src" INTEGER NOT NULL DEFAULT 0 CHECK ("src" IN (0, 1)), "order" TEXT NULL, "unknown_keyword" TEXT NULL, PRIMARY KEY ("id"))
table|disabled_rules|CREATE TABLE "disabled_rules" ("profile_id" INTEGER NOT NULL REFERENCES profiles (id) ON DELETE CASCADE, "rule_id" INTEGER NOT NULL REFERENCES rules (id) ON DELETE CASCADE, PRIMARY KEY ("profile_id", "rule_id"))
index|sqlite_autoindex_disabled_rules_1|NULL
table|proxy_groups|CREATE TABLE "proxy_groups" ("id" INTEGER NOT NULL, "profile_id" INTEGER NOT NULL REFERENCES profiles (id) ON DELETE CASCADE, "name" TEXT NOT NULL, "type" TEXT NOT NULL, "proxies" TEXT NULL, "use" TEXT NULL, "definition" TEXT NOT NULL DEFAULT '{}', "order" TEXT NULL, PRIMARY KEY ("id"))
table|icon_records|CREATE TABLE "icon_records" ("url" TEXT NOT NULL, "last_accessed" INTEGER NOT NULL, PRIMARY KEY ("url"))
index|sqlite_autoindex_icon_records_1|NULL
table|icon_sets|CREATE TABLE "icon_sets" ("id" INTEGER NOT NULL, "name" TEXT NOT NULL, "url" TEXT NOT NULL, "icons" TEXT NOT NULL, "last_update_time" INTEGER NULL, "order" INTEGER NULL, PRIMARY KEY ("id"))
table|quelt_providers|CREATE TABLE "quelt_providers" ("id" INTEGER NOT NULL, "kind" TEXT NOT NULL, "label" TEXT NOT NULL, "url" TEXT NOT NULL, "behavior" TEXT NULL, "format" TEXT NULL, "order" INTEGER NULL, PRIMARY KEY ("id"))
table|custom_proxies|CREATE TABLE "custom_proxies" ("id" INTEGER NOT NULL, "definition" TEXT NOT NULL, "order" TEXT NULL, "empty_options" TEXT NULL, PRIMARY KEY ("id"))
table|proxy_dialers|CREATE TABLE "proxy_dialers" ("profile_id" INTEGER NOT NULL REFERENCES profiles (id) ON DELETE CASCADE, "proxy_id" INTEGER NOT NULL REFERENCES custom_proxies (id) ON DELETE CASCADE, "target" TEXT NOT NULL, PRIMARY KEY ("profile_id", "proxy_id"))
index|sqlite_autoindex_proxy_dialers_1|NULL
table|ip_qualities|CREATE TABLE "ip_qualities" ("ip" TEXT NOT NULL, "quality" TEXT NOT NULL, "checked_at" INTEGER NOT NULL, PRIMARY KEY ("ip"))
index|sqlite_autoindex_ip_qualities_1|NULL
table|mitm_modules|CREATE TABLE "mitm_modules" ("id" INTEGER NOT NULL, "name" TEXT NOT NULL, "description" TEXT NOT NULL DEFAULT '', "url" TEXT NULL, "enabled" INTEGER NOT NULL DEFAULT 1 CHECK ("enabled" IN (0, 1)), "order" INTEGER NULL, "arguments" TEXT NOT NULL DEFAULT '{}', "resources" TEXT NOT NULL DEFAULT '{}', "system" TEXT NULL, "scripts" INTEGER NOT NULL DEFAULT 0, "last_update_time" INTEGER NOT NULL, PRIMARY KEY ("id"))
index|idx_rule_target|CREATE INDEX idx_rule_target ON rules (rule_target)
index|idx_rules_profile_order|CREATE INDEX idx_rules_profile_order ON rules (profile_id, "order")
index|idx_proxy_groups_profile_order|CREATE INDEX idx_proxy_groups_profile_order ON proxy_groups (profile_id, "order")
index|last_accessed_url|CREATE INDEX last_accessed_url ON icon_records (last_accessed, url)
)";

std::string schemaListing(Connection& connection)
{
    std::string listing = "\n";
    for (const SqlRow& row :
         connection.query("SELECT type, name, sql FROM sqlite_master ORDER BY rowid")) {
        listing += row.text("type") + "|" + row.text("name") + "|" +
                   row.optionalText("sql").value_or("NULL") + "\n";
    }
    return listing;
}

std::unique_ptr<Connection> freshDatabase()
{
    auto connection = Connection::open(":memory:");
    connection->execute("PRAGMA foreign_keys = ON");
    createSchema(*connection);
    return connection;
}

TEST(AppSchema, CreatesExactlyTheGoldenTablesAndIndexesInOrder)
{
    auto connection = freshDatabase();
    EXPECT_EQ(schemaListing(*connection), kGoldenSchema);
    EXPECT_EQ(connection->query("PRAGMA integrity_check").at(0).text("integrity_check"), "ok");
    EXPECT_TRUE(connection->query("PRAGMA foreign_key_check").empty());
}

TEST(AppSchema, RunsTableStatementsAgainHarmlesslyButNotIndexStatements)
{
    auto connection = freshDatabase();
    for (const TableDefinition* table : schemaTables())
        connection->execute(table->createStatement());
    EXPECT_EQ(schemaListing(*connection), kGoldenSchema);
    EXPECT_THROW(connection->execute(schemaIndexes().front().statement), DatabaseException);
}

TEST(AppSchema, FillsDefaultsOfColumnsLeftOut)
{
    auto connection = freshDatabase();
    connection->executeScript(
        "INSERT INTO profiles (id, type, label, url, extend_type, auto_update_duration_millis, "
        "auto_update, selected_map, unfold_set) VALUES (1, 'url', 'p', '', 'standard', 0, 0, "
        "'{}', '[]');"
        "INSERT INTO rules (id, rule_action) VALUES (1, 'MATCH');"
        "INSERT INTO proxy_groups (id, profile_id, name, type) VALUES (1, 1, 'g', 'select');"
        "INSERT INTO mitm_modules (id, name, last_update_time) VALUES (1, 'm', 0);");
    const SqlRow rule = connection->query("SELECT no_resolve, src FROM rules").at(0);
    EXPECT_EQ(rule.integer("no_resolve"), 0);
    EXPECT_EQ(rule.integer("src"), 0);
    EXPECT_EQ(connection->query("SELECT definition FROM proxy_groups").at(0).text("definition"),
              "{}");
    const SqlRow module = connection->query("SELECT * FROM mitm_modules").at(0);
    EXPECT_EQ(module.integer("enabled"), 1);
    EXPECT_EQ(module.text("description"), "");
    EXPECT_EQ(module.text("arguments"), "{}");
    EXPECT_EQ(module.text("resources"), "{}");
    EXPECT_EQ(module.integer("scripts"), 0);
}

TEST(AppSchema, RefusesValuesThatBreakConstraints)
{
    struct Case {
        const char* name;
        const char* statement;
    };
    const Case cases[] = {
        {"boolean 2", "INSERT INTO rules (id, rule_action, src) VALUES (2, 'MATCH', 2)"},
        {"group of no profile",
         "INSERT INTO proxy_groups (id, profile_id, name, type) VALUES (2, 9, 'g', 'select')"},
        {"second disabled pair", "INSERT INTO disabled_rules (profile_id, rule_id) VALUES (1, 1)"},
        {"missing required", "INSERT INTO scripts (id, label) VALUES (1, 's')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto connection = freshDatabase();
        connection->executeScript(
            "INSERT INTO profiles (id, type, label, url, extend_type, "
            "auto_update_duration_millis, auto_update, selected_map, unfold_set) VALUES (1, "
            "'url', 'p', '', 'standard', 0, 0, '{}', '[]');"
            "INSERT INTO rules (id, rule_action) VALUES (1, 'MATCH');"
            "INSERT INTO disabled_rules (profile_id, rule_id) VALUES (1, 1);");
        try {
            connection->execute(c.statement);
            ADD_FAILURE() << "accepted";
        } catch (const DatabaseException& error) {
            EXPECT_EQ(error.code(), "constraint_failed");
        }
    }
}

TEST(AppSchema, DeletingAProfileTakesItsChildrenAndLeavesTheRest)
{
    auto connection = freshDatabase();
    connection->executeScript(
        "INSERT INTO profiles (id, type, label, url, extend_type, auto_update_duration_millis, "
        "auto_update, selected_map, unfold_set) VALUES (1, 'url', 'p', '', 'standard', 0, 0, "
        "'{}', '[]');"
        "INSERT INTO scripts (id, label, last_update_time) VALUES (5, 's', 0);"
        "UPDATE profiles SET script_id = 5;"
        "INSERT INTO rules (id, profile_id, rule_action) VALUES (1, 1, 'MATCH'), (2, NULL, "
        "'MATCH');"
        "INSERT INTO disabled_rules (profile_id, rule_id) VALUES (1, 2);"
        "INSERT INTO proxy_groups (id, profile_id, name, type) VALUES (1, 1, 'g', 'select');"
        "INSERT INTO custom_proxies (id, definition) VALUES (1, '{}');"
        "INSERT INTO proxy_dialers (profile_id, proxy_id, target) VALUES (1, 1, 'g');");
    (void)connection->takeCommittedChanges();
    connection->execute("DELETE FROM scripts WHERE id = 5");
    EXPECT_EQ(connection->query("SELECT script_id FROM profiles").at(0).integer("script_id"), 5);
    connection->execute("DELETE FROM profiles WHERE id = 1");
    const auto count = [&](const std::string& table) {
        return connection->query("SELECT COUNT(*) AS n FROM " + table).at(0).integer("n");
    };
    EXPECT_EQ(count("rules"), 1);
    EXPECT_EQ(count("disabled_rules"), 0);
    EXPECT_EQ(count("proxy_groups"), 0);
    EXPECT_EQ(count("proxy_dialers"), 0);
    EXPECT_EQ(count("custom_proxies"), 1);
    EXPECT_EQ(connection->takeCommittedChanges(),
              (TableSet{"scripts", "profiles", "rules", "disabled_rules", "proxy_groups",
                        "proxy_dialers"}));
}

TEST(AppSchema, NamesTheColumnsAnInsertMustGive)
{
    const auto required = [](const TableDefinition& table) {
        std::vector<std::string> names;
        for (const ColumnDefinition& column : table.columns) {
            if (table.isRequiredOnInsert(column))
                names.push_back(column.name);
        }
        return names;
    };
    EXPECT_EQ(required(scriptsTable()), (std::vector<std::string>{"label", "last_update_time"}));
    EXPECT_EQ(required(disabledRulesTable()), (std::vector<std::string>{"profile_id", "rule_id"}));
    EXPECT_EQ(required(mitmModulesTable()), (std::vector<std::string>{"name", "last_update_time"}));
}

} // namespace
} // namespace database
