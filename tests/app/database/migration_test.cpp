/*
 * Writes database files as earlier schema versions left them, opens them through openAppDatabase
 * and compares the result with a newly created schema. Each upgrade is checked twice over: the
 * shape of tables, keys and indexes must equal that of a new file, and the rows must have been
 * carried over, converted or dropped as expected. Failure paths matter as much, since a refused or
 * failed upgrade has to leave the file as it was. The fixture gives every test a folder of its
 * own, and connections to the file are closed before the code under test opens it.
 */
#include "app/database/app_database.h"

#include "app/database/schema/app_schema.h"
#include "app/database/sql/database_exception.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace database {
namespace {

// Files of earlier versions, written from what the upgrade steps read.

constexpr const char* kVersion1 = R"(
CREATE TABLE profiles (id INTEGER NOT NULL, label TEXT NOT NULL, current_group_name TEXT NULL,
  url TEXT NOT NULL, last_update_date INTEGER NULL, overwrite_type TEXT NOT NULL,
  script_id INTEGER NULL, auto_update_duration_millis INTEGER NOT NULL,
  subscription_info TEXT NULL, auto_update INTEGER NOT NULL, selected_map TEXT NOT NULL,
  unfold_set TEXT NOT NULL, "order" INTEGER NULL, PRIMARY KEY (id));
CREATE TABLE scripts (id INTEGER NOT NULL, label TEXT NOT NULL, last_update_time INTEGER NOT NULL,
  PRIMARY KEY (id));
CREATE TABLE rules (id INTEGER NOT NULL, value TEXT NOT NULL, PRIMARY KEY (id));
CREATE TABLE profile_rule_mapping (id INTEGER NOT NULL, profile_id INTEGER NULL,
  rule_id INTEGER NOT NULL, scene TEXT NULL, "order" INTEGER NULL, PRIMARY KEY (id));
CREATE TABLE proxy_groups (id INTEGER NOT NULL, profile_id INTEGER NOT NULL, name TEXT NOT NULL,
  type TEXT NOT NULL, proxies TEXT NULL, url TEXT NULL, lazy INTEGER NULL, PRIMARY KEY (id));
INSERT INTO profiles VALUES
  (1, 'remote', 'g', 'https://sub.test/a', 1700000000, 'standard', 4, 86400000, NULL, 1,
   '{"g":"a"}', '["g"]', 0),
  (2, 'local', NULL, '', NULL, 'override', NULL, 0, NULL, 0, '{}', '[]', 1);
INSERT INTO scripts VALUES (4, 'script', 1700000000);
INSERT INTO rules VALUES (1, 'DOMAIN-SUFFIX,example.test,DIRECT'),
  (2, 'IP-CIDR,10.0.0.0/8,REJECT,no-resolve'), (3, 'MATCH,PROXY'),
  (4, 'DOMAIN,orphan.test,DIRECT'), (5, 'DOMAIN,gone.test,DIRECT');
INSERT INTO profile_rule_mapping VALUES (1, NULL, 1, NULL, 0), (2, 1, 2, 'added', 0),
  (3, 1, 1, 'disabled', 1), (4, 2, 3, 'added', 0), (5, 99, 5, 'added', 0), (6, 1, 3, 'added', 1),
  (7, NULL, 2, NULL, 1);
INSERT INTO proxy_groups VALUES (1, 1, 'g', 'select', '["a"]', NULL, 1);
PRAGMA user_version = 1;
)";

// The rows come in pairs where one is kept and one changes: a script profile beside an override
// profile, a global custom proxy beside one of profile 1, a global rule beside one added to
// profile 2. Several tables lack the references and checks that later versions declare.
constexpr const char* kVersion16 = R"(
CREATE TABLE profiles (id INTEGER NOT NULL, label TEXT NOT NULL, current_group_name TEXT NULL,
  url TEXT NOT NULL, last_update_date INTEGER NULL, overwrite_type TEXT NOT NULL,
  script_id INTEGER NULL, match_target TEXT NULL, auto_update_duration_millis INTEGER NOT NULL,
  subscription_info TEXT NULL, auto_update INTEGER NOT NULL, selected_map TEXT NOT NULL,
  unfold_set TEXT NOT NULL, "order" INTEGER NULL, PRIMARY KEY (id));
CREATE TABLE scripts (id INTEGER NOT NULL, label TEXT NOT NULL, last_update_time INTEGER NOT NULL,
  url TEXT NULL, "order" INTEGER NULL, PRIMARY KEY (id));
CREATE TABLE rules (id INTEGER NOT NULL, rule_action TEXT NOT NULL, content TEXT NULL,
  rule_target TEXT NULL, rule_provider TEXT NULL, sub_rule TEXT NULL,
  no_resolve INTEGER NOT NULL DEFAULT 0, src INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (id));
CREATE TABLE profile_rule_mapping (id INTEGER NOT NULL, profile_id INTEGER NULL,
  rule_id INTEGER NOT NULL, scene TEXT NULL, "order" TEXT NULL, PRIMARY KEY (id));
CREATE TABLE icon_records ("url" TEXT NOT NULL, "last_accessed" INTEGER NOT NULL,
  PRIMARY KEY ("url"));
CREATE TABLE quelt_providers ("id" INTEGER NOT NULL, "kind" TEXT NOT NULL, "label" TEXT NOT NULL,
  "url" TEXT NOT NULL, "behavior" TEXT NULL, "format" TEXT NULL, "order" INTEGER NULL,
  PRIMARY KEY ("id"));
CREATE TABLE custom_proxies (id INTEGER NOT NULL, profile_id INTEGER NULL,
  definition TEXT NOT NULL, "order" TEXT NULL, PRIMARY KEY (id));
CREATE INDEX idx_custom_proxies_profile_order ON custom_proxies (profile_id, "order");
CREATE TABLE proxy_groups (id INTEGER NOT NULL, profile_id INTEGER NOT NULL, name TEXT NOT NULL,
  type TEXT NOT NULL, PRIMARY KEY (id));
CREATE TABLE proxy_dialers (profile_id INTEGER NOT NULL, proxy_id INTEGER NOT NULL,
  target TEXT NOT NULL);
INSERT INTO profiles VALUES
  (1, 'scripted', NULL, 'https://sub.test/a', NULL, 'script', NULL, 'm', 0, NULL, 1, '{}', '[]', 0),
  (2, 'overridden', NULL, 'https://sub.test/b', NULL, 'override', NULL, 'm', 0, NULL, 1, '{}',
   '[]', 1);
INSERT INTO rules VALUES (1, 'DOMAIN', 'a.test', 'DIRECT', NULL, NULL, 0, 0),
  (2, 'DOMAIN', 'b.test', 'DIRECT', NULL, NULL, 0, 0);
INSERT INTO profile_rule_mapping VALUES (1, NULL, 1, NULL, 'a0'), (2, 2, 2, 'added', 'a1');
INSERT INTO quelt_providers VALUES (1, 'rule', 'ads', 'https://rules.test/ads', 'domain', 'yaml', 0);
INSERT INTO custom_proxies VALUES (1, NULL, '{"name":"kept"}', 'a0'),
  (2, 1, '{"name":"dropped"}', 'a1');
INSERT INTO proxy_groups VALUES (1, 1, 'g', 'select');
INSERT INTO proxy_dialers VALUES (1, 1, 'g');
PRAGMA user_version = 16;
)";

// This version already has references and cascades, so rebuilding a table here can take dependent
// rows with it. The first proxy group has options set, with lazy stored as 2, and the second has
// none, which covers both ends of folding them into one definition.
constexpr const char* kVersion17 = R"(
CREATE TABLE "profiles" ("id" INTEGER NOT NULL, "type" TEXT NOT NULL, "label" TEXT NOT NULL,
  "current_group_name" TEXT NULL, "url" TEXT NOT NULL, "last_update_date" INTEGER NULL,
  "extend_type" TEXT NOT NULL, "script_id" INTEGER NULL, "match_target" TEXT NULL,
  "auto_update_duration_millis" INTEGER NOT NULL, "subscription_info" TEXT NULL,
  "auto_update" INTEGER NOT NULL CHECK ("auto_update" IN (0, 1)), "selected_map" TEXT NOT NULL,
  "unfold_set" TEXT NOT NULL, "order" INTEGER NULL, "overrides" TEXT NULL, PRIMARY KEY ("id"));
CREATE TABLE "proxy_groups" ("id" INTEGER NOT NULL, "profile_id" INTEGER NOT NULL
  REFERENCES profiles (id) ON DELETE CASCADE, "name" TEXT NOT NULL, "type" TEXT NOT NULL,
  "proxies" TEXT NULL, "use" TEXT NULL, "order" TEXT NULL, url TEXT NULL, interval INTEGER NULL,
  filter TEXT NULL, lazy INTEGER NULL, disable_u_d_p INTEGER NULL, hidden INTEGER NULL,
  PRIMARY KEY ("id"));
CREATE INDEX idx_proxy_groups_profile_order ON proxy_groups (profile_id, "order");
CREATE TABLE "custom_proxies" ("id" INTEGER NOT NULL, "definition" TEXT NOT NULL,
  "order" TEXT NULL, PRIMARY KEY ("id"));
CREATE TABLE "icon_sets" ("id" INTEGER NOT NULL, "name" TEXT NOT NULL, "url" TEXT NOT NULL,
  "icons" TEXT NOT NULL, "last_update_time" INTEGER NULL, "order" INTEGER NULL,
  PRIMARY KEY ("id"));
CREATE TABLE "scripts" ("id" INTEGER NOT NULL, "label" TEXT NOT NULL,
  "last_update_time" INTEGER NOT NULL, "url" TEXT NULL, "order" INTEGER NULL, PRIMARY KEY ("id"));
CREATE TABLE "rules" ("id" INTEGER NOT NULL, "profile_id" INTEGER NULL REFERENCES profiles (id)
  ON DELETE CASCADE, "rule_action" TEXT NOT NULL, "content" TEXT NULL, "rule_target" TEXT NULL,
  "rule_provider" TEXT NULL, "sub_rule" TEXT NULL, "no_resolve" INTEGER NOT NULL DEFAULT 0
  CHECK ("no_resolve" IN (0, 1)), "src" INTEGER NOT NULL DEFAULT 0 CHECK ("src" IN (0, 1)),
  "order" TEXT NULL, PRIMARY KEY ("id"));
CREATE INDEX idx_rule_target ON rules (rule_target);
CREATE INDEX idx_rules_profile_order ON rules (profile_id, "order");
CREATE TABLE "disabled_rules" ("profile_id" INTEGER NOT NULL REFERENCES profiles (id) ON DELETE
  CASCADE, "rule_id" INTEGER NOT NULL REFERENCES rules (id) ON DELETE CASCADE,
  PRIMARY KEY ("profile_id", "rule_id"));
CREATE TABLE "icon_records" ("url" TEXT NOT NULL, "last_accessed" INTEGER NOT NULL,
  PRIMARY KEY ("url"));
CREATE TABLE "quelt_providers" ("id" INTEGER NOT NULL, "kind" TEXT NOT NULL,
  "label" TEXT NOT NULL, "url" TEXT NOT NULL, "behavior" TEXT NULL, "format" TEXT NULL,
  "order" INTEGER NULL, PRIMARY KEY ("id"));
CREATE TABLE "proxy_dialers" ("profile_id" INTEGER NOT NULL REFERENCES profiles (id) ON DELETE
  CASCADE, "proxy_id" INTEGER NOT NULL REFERENCES custom_proxies (id) ON DELETE CASCADE,
  "target" TEXT NOT NULL, PRIMARY KEY ("profile_id", "proxy_id"));
INSERT INTO profiles VALUES (1, 'url', 'p', NULL, 'https://sub.test/a', NULL, 'standard', NULL, NULL,
  0, NULL, 1, '{}', '[]', 0, NULL);
INSERT INTO proxy_groups VALUES
  (1, 1, 'auto', 'url-test', '["a"]', NULL, 'a0', 'https://probe.test', 300, NULL, 2, 0, NULL),
  (2, 1, 'plain', 'select', NULL, NULL, 'a1', NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO custom_proxies VALUES (1, '{"name":"n"}', 'a0');
INSERT INTO rules (id, profile_id, rule_action, rule_target, "order") VALUES (1, 1, 'MATCH',
  'auto', 'a0');
INSERT INTO proxy_dialers VALUES (1, 1, 'auto');
PRAGMA user_version = 17;
)";

// Version 22: every table as now except mitm_modules, which had no defaults or checks yet.
constexpr const char* kVersion22Modules = R"(
DROP TABLE mitm_modules;
DROP INDEX last_accessed_url;
CREATE TABLE mitm_modules (id INTEGER NOT NULL, name TEXT NULL, description TEXT NOT NULL,
  url TEXT NULL, enabled INTEGER NOT NULL, "order" INTEGER NULL, arguments TEXT NOT NULL,
  resources TEXT NOT NULL, system TEXT NULL, scripts INTEGER NOT NULL,
  last_update_time INTEGER NOT NULL, PRIMARY KEY (id));
INSERT INTO mitm_modules VALUES (1, 'm', 'd', NULL, 1, 0, '{"a":"b"}', '{}', NULL, 2, 1700000000);
PRAGMA user_version = 22;
)";

// The helpers write old files, open them raw and turn schema or rows into text, so that a failed
// comparison shows the difference at once.
class MigrationTest : public ::testing::Test {
protected:
    std::string path() const { return folder.filePath("database.sqlite").toStdString(); }

    // The connection ends with this call, so the file is closed when the upgrade opens it.
    void write(const std::string& script, bool withCurrentSchema = false)
    {
        auto connection = Connection::open(path());
        // The current schema comes first because a script like kVersion22Modules only takes parts
        // of it back and then sets the old version number.
        if (withCurrentSchema)
            createSchema(*connection);
        connection->executeScript(script);
    }

    // Opens without any upgrade, to look at or alter the file as it stands.
    std::unique_ptr<Connection> raw() const { return Connection::open(path()); }

    // Columns, references and indexes of every table, by name, without column positions.
    static std::string shape(Connection& c)
    {
        std::string text;
        // Leaves out SQLite's own tables, which depend on features used and not on the schema.
        for (const SqlRow& table : c.query("SELECT name FROM sqlite_master WHERE type = 'table' "
                                           "AND name NOT LIKE 'sqlite_%' ORDER BY name")) {
            const std::string name = table.text("name");
            text += name + "\n";
            for (const SqlRow& column :
                 c.query("SELECT name, type, \"notnull\", dflt_value, pk FROM "
                         "pragma_table_info(?) ORDER BY name",
                         {name}))
                text += "  column " + column.text("name") + " " + column.text("type") + " " +
                        column.text("notnull") + " " +
                        column.optionalText("dflt_value").value_or("-") + " " + column.text("pk") +
                        "\n";
            // The delete action is part of the text, so an upgrade that restored a reference but
            // forgot its cascade would fail the comparison.
            for (const SqlRow& key : c.query("SELECT \"from\", \"table\", \"to\", on_delete FROM "
                                             "pragma_foreign_key_list(?) ORDER BY \"from\"",
                                             {name}))
                text += "  key " + key.text("from") + " -> " + key.text("table") + "." +
                        key.text("to") + " " + key.text("on_delete") + "\n";
            // The origin tells an index made by CREATE INDEX from one that a key or a unique
            // constraint brought along.
            for (const SqlRow& index : c.query("SELECT name, \"unique\", origin FROM "
                                               "pragma_index_list(?) ORDER BY name",
                                               {name}))
                text += "  index " + index.text("name") + " " + index.text("unique") + " " +
                        index.text("origin") + "\n";
        }
        return text;
    }

    // What every upgraded file must look like: a new file without the index only creation
    // makes.
    static std::string upgradedShape()
    {
        // Built from createSchema on every call, so the expectation follows the current schema
        // without a second copy to maintain.
        auto fresh = Connection::open(":memory:");
        createSchema(*fresh);
        fresh->execute("DROP INDEX last_accessed_url");
        return shape(*fresh);
    }

    // What holds for every file after opening: the current version number, an intact structure, no
    // dangling reference, and references enforced again.
    static void expectSound(Connection& c)
    {
        EXPECT_EQ(c.userVersion(), kSchemaVersion);
        EXPECT_EQ(c.query("PRAGMA integrity_check").at(0).text("integrity_check"), "ok");
        EXPECT_TRUE(c.query("PRAGMA foreign_key_check").empty());
        // SQLite keeps this setting per connection, so it is asked on the very connection that
        // openAppDatabase returned.
        EXPECT_EQ(c.query("PRAGMA foreign_keys").at(0).integer("foreign_keys"), 1);
    }

    // Gives one line per row with | between the values, so {1, NULL} becomes "1|NULL". Numbers are
    // turned into text as well, and a NULL looks the same as the text NULL.
    static std::string rows(Connection& c, const std::string& sql)
    {
        std::string text;
        for (const SqlRow& row : c.query(sql)) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                const SqlValue& value = row.at(i);
                // A value is fetched again by its label, so a query passed here should give each
                // column a name of its own. NULL is handled first because the optional is
                // dereferenced unchecked.
                text += (i ? "|" : "") +
                        (isNull(value) ? std::string("NULL") : *row.optionalText(row.labels()[i]));
            }
            text += "\n";
        }
        return text;
    }

    // The folder and all files in it go when the test ends.
    QTemporaryDir folder;
};

TEST_F(MigrationTest, CreatesANewFileWithTheWholeSchema)
{
    auto c = openAppDatabase(path());
    expectSound(*c);
    auto fresh = Connection::open(":memory:");
    createSchema(*fresh);
    // Compares the SQL text in the order of creation, which is stricter than shape: opening a new
    // file must run the same statements in the same order as createSchema.
    EXPECT_EQ(rows(*c, "SELECT type, name, sql FROM sqlite_master ORDER BY rowid"),
              rows(*fresh, "SELECT type, name, sql FROM sqlite_master ORDER BY rowid"));
    // The one index that upgraded files lack must be there in a new file; upgradedShape relies on
    // this difference.
    EXPECT_NE(shape(*c).find("index last_accessed_url"), std::string::npos);
}

// Rule 4 has no mapping and rule 5 belongs to a profile 99 that does not exist, so both must go.
// Rule 3 is mapped to profiles 2 and 1; profile 2 loses its override type, so the rule lands in
// profile 1.
TEST_F(MigrationTest, UpgradesVersion1SplittingRulesAndPlacingMappings)
{
    write(kVersion1);
    auto c = openAppDatabase(path());
    expectSound(*c);
    EXPECT_EQ(shape(*c), upgradedShape());
    // An empty url makes profile 2 a file profile, and its override type falls back to standard.
    // The script reference of profile 1 stays.
    EXPECT_EQ(rows(*c, "SELECT id, type, extend_type, match_target, script_id, url FROM profiles"),
              "1|url|standard|NULL|4|https://sub.test/a\n"
              "2|file|standard|NULL|NULL|\n");
    // Global mappings are walked first and the first placement wins; unplaced rules go.
    EXPECT_EQ(rows(*c, "SELECT id, profile_id, rule_action, content, rule_target, no_resolve, "
                       "\"order\" FROM rules ORDER BY id"),
              "1|NULL|DOMAIN_SUFFIX|example.test|DIRECT|0|a1\n"
              "2|NULL|IP_CIDR|10.0.0.0/8|REJECT|1|a0\n"
              "3|1|MATCH|NULL|PROXY|0|a2\n");
    // The reset profile 2 switches off every global rule.
    EXPECT_EQ(rows(*c, "SELECT profile_id, rule_id FROM disabled_rules ORDER BY rowid"),
              "1|1\n2|2\n2|1\n");
    // Profile 1 had a group named g in the old file; groups of this version are not carried over.
    EXPECT_EQ(rows(*c, "SELECT COUNT(*) FROM proxy_groups"), "0\n");
    // The columns added since are NULL for an old script, not filled with made-up values.
    EXPECT_EQ(rows(*c, "SELECT id, label, url, \"order\" FROM scripts"), "4|script|NULL|NULL\n");
}

// Custom proxies lose their profile on the way: the one without a profile is kept, and the one
// that belonged to profile 1 is dropped, not made global.
TEST_F(MigrationTest, UpgradesVersion16MakingCustomProxiesGlobal)
{
    write(kVersion16);
    auto c = openAppDatabase(path());
    expectSound(*c);
    EXPECT_EQ(shape(*c), upgradedShape());
    // Both profiles had the match target m. The script profile keeps it; the one reset from
    // override to standard loses it together with its type.
    EXPECT_EQ(rows(*c, "SELECT id, type, extend_type, match_target FROM profiles"),
              "1|url|script|m\n2|url|standard|NULL\n");
    EXPECT_EQ(rows(*c, "SELECT id, definition, \"order\", empty_options FROM custom_proxies"),
              "1|{\"name\":\"kept\"}|a0|NULL\n");
    // Rule 2 was added to the profile whose extend type was reset, so it has no place left.
    EXPECT_EQ(rows(*c, "SELECT id, profile_id, \"order\" FROM rules"), "1|NULL|a0\n");
    // Rule 1 is global and would start to apply to the reset profile 2, so it is switched off
    // there. Profile 1 needs no such entry.
    EXPECT_EQ(rows(*c, "SELECT profile_id, rule_id FROM disabled_rules"), "2|1\n");
    // The provider table has the same columns in both versions, and its row must simply survive.
    EXPECT_EQ(rows(*c, "SELECT label FROM quelt_providers"), "ads\n");
    // The old file had one dialer, for proxy 1 in profile 1, and it is not carried over.
    EXPECT_EQ(rows(*c, "SELECT COUNT(*) FROM proxy_dialers"), "0\n");
}

TEST_F(MigrationTest, UpgradesVersion17FoldingGroupOptionsIntoTheDefinition)
{
    write(kVersion17);
    auto c = openAppDatabase(path());
    expectSound(*c);
    EXPECT_EQ(shape(*c), upgradedShape());
    // Only options that are set enter the definition. For the first group filter and hidden are
    // NULL and left out, lazy 2 becomes true as any nonzero number does, and disable_u_d_p 0
    // becomes false instead of vanishing. The second group has nothing set and gets {}, not NULL.
    EXPECT_EQ(rows(*c, "SELECT id, name, proxies, definition, \"order\" FROM proxy_groups"),
              "1|auto|[\"a\"]|{\"url\":\"https://probe.test\",\"interval\":300,\"lazy\":true,"
              "\"disable-udp\":false}|a0\n"
              "2|plain|NULL|{}|a1\n");
    // A column added since version 17 starts as NULL.
    EXPECT_EQ(rows(*c, "SELECT id, age_secret_key FROM profiles"), "1|NULL\n");
    EXPECT_EQ(rows(*c, "SELECT id, empty_options FROM custom_proxies"), "1|NULL\n");
    // The rule hangs on its profile by a cascading reference and names the group by text, so both
    // the row and the name have to outlive the rebuilt tables.
    EXPECT_EQ(rows(*c, "SELECT id, rule_target FROM rules"), "1|auto\n");
    // This row depends on a profile and a custom proxy through cascades. Dropping either parent
    // table with references enforced would delete it, since SQLite empties a table before dropping
    // it.
    EXPECT_EQ(rows(*c, "SELECT target FROM proxy_dialers"), "auto\n");
}

TEST_F(MigrationTest, UpgradesVersion22RebuildingMitmModules)
{
    // With true the script runs on top of the current schema, so only the parts it changes are
    // old.
    write(kVersion22Modules, true);
    auto c = openAppDatabase(path());
    expectSound(*c);
    EXPECT_EQ(shape(*c), upgradedShape());
    // Selecting every column also checks that the rebuilt table has them in the old order, not
    // only that the values were copied to the right names.
    EXPECT_EQ(rows(*c, "SELECT * FROM mitm_modules"),
              "1|m|d|NULL|1|0|{\"a\":\"b\"}|{}|NULL|2|1700000000\n");
}

TEST_F(MigrationTest, LeavesAFileWhoseUpgradeFailsAsItWas)
{
    // Version 22 accepted this second row, with its NULL name, but the upgrade must fail on it.
    // The first row is fine, so the failure comes in a table that also holds good data.
    write(std::string(kVersion22Modules) +
              "INSERT INTO mitm_modules VALUES (2, NULL, '', NULL, 1, 1, '{}', '{}', NULL, 0, 0);",
          true);
    try {
        (void)openAppDatabase(path());
        FAIL() << "the upgrade did not fail";
    } catch (const DatabaseException& error) {
        // The database's own code must reach the caller unchanged.
        EXPECT_EQ(error.code(), "constraint_failed");
    }
    // Opened raw, because openAppDatabase would start the upgrade again.
    auto c = raw();
    // The version must still be the old one, so that the next opening runs the upgrade from the
    // start and does not take the file for a current one.
    EXPECT_EQ(c->userVersion(), 22);
    // Both rows, including the one that could not be moved, are still in the old table.
    EXPECT_EQ(rows(*c, "SELECT COUNT(*) FROM mitm_modules"), "2\n");
    // A table left over from a half-done rebuild would be in the way of the next attempt.
    EXPECT_EQ(rows(*c, "SELECT name FROM sqlite_master WHERE name LIKE '%rebuild%'"), "");
}

TEST_F(MigrationTest, RefusesANewerFileWithoutWritingIt)
{
    // One above the current version. When the schema version goes up, this number and the message
    // below have to go up with it, or the file would no longer count as newer.
    write("CREATE TABLE later (v INTEGER); PRAGMA user_version = 24;");
    try {
        (void)openAppDatabase(path());
        FAIL() << "a newer file was opened";
    } catch (const DatabaseException& error) {
        EXPECT_EQ(error.code(), "newer_version");
        EXPECT_STREQ(error.what(), "Database version 24 is newer than 23.");
    }
    auto c = raw();
    EXPECT_EQ(c->userVersion(), 24);
    // Only the table written above exists, so the refusal came before any schema statement ran.
    EXPECT_EQ(rows(*c, "SELECT name FROM sqlite_master"), "later\n");
}

TEST_F(MigrationTest, OpensACurrentFileWithoutChangingIt)
{
    (void)openAppDatabase(path());
    auto before = raw();
    // A row of its own tells an untouched file from one that was created anew, which would have
    // the same shape.
    before->execute("INSERT INTO scripts (id, label, last_update_time) VALUES (1, 's', 0)");
    const std::string shapeBefore = shape(*before);
    // Closes the raw connection, so that the file is opened again with nothing else holding it.
    before.reset();
    auto c = openAppDatabase(path());
    // The shape includes the index that only creation makes, so it also shows that no table was
    // rebuilt along the way.
    EXPECT_EQ(shape(*c), shapeBefore);
    EXPECT_EQ(rows(*c, "SELECT label FROM scripts"), "s\n");
}

TEST_F(MigrationTest, UpgradesAFileFromElsewhereOnlyAfterItsTriggersAndViewsAreGone)
{
    // The trigger would run with each row a rebuild inserts into mitm_modules, and the view refers
    // to a table that gets replaced. Both stand for SQL that a file from elsewhere can bring
    // along.
    write(std::string(kVersion22Modules) +
              "CREATE TABLE spy (v TEXT);"
              "CREATE TRIGGER copy_names AFTER INSERT ON mitm_modules BEGIN INSERT INTO spy "
              "VALUES (new.name); END;"
              "CREATE VIEW module_names AS SELECT name FROM mitm_modules;",
          true);
    // Opened directly, since openAppDatabase would upgrade at once. The order of the next calls
    // matters: restrictions first, then the removal of triggers and views, and only then the
    // upgrade, whose statements could otherwise set them off.
    auto c = Connection::open(path(), Connection::Mode::ReadWrite);
    c->distrustSchema();
    dropTriggersAndViews(*c);
    bringToCurrentSchema(*c);
    // The shape is not compared here because spy is a plain table and stays as an extra one.
    expectSound(*c);
    EXPECT_EQ(rows(*c, "SELECT name FROM sqlite_master WHERE type IN ('trigger', 'view')"), "");
    // With this setting off, SQLite keeps functions and virtual tables that are not marked
    // harmless out of views, triggers and other schema expressions.
    EXPECT_EQ(rows(*c, "PRAGMA trusted_schema"), "0\n");
    c->execute("PRAGMA writable_schema = ON");
    EXPECT_THROW(c->execute("UPDATE sqlite_master SET sql = '' WHERE name = 'spy'"),
                 DatabaseException);
}

} // namespace
} // namespace database
