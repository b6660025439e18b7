/*
 * Converts a settings document of the old layout and checks the records, files and new document
 * that come out. legacyDocument() is the shared input, and the fixture lays out the old profile
 * files it refers to. Two tests call the conversion directly with a counting id source, which
 * makes each new id predictable. The last one goes through the whole start-up migration, where the
 * ids are not known in advance.
 */
#include "app/settings/legacy_settings_conversion.h"

#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preferences.h"
#include "app/settings/stored_password.h"

#include "tests/support/await_task.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using settings::LegacySettings;
using Json = nlohmann::ordered_json;

// New ids count up from 100 in the order old ids are first met.
struct Ids {
    std::int64_t next = 100;
    // Returns the value before counting on, so the first id is 100 and the next 101.
    std::int64_t operator()() { return next++; }
};

// Besides ordinary entries the document holds edge cases: script s2 has no content, p1 disables an
// unknown rule "gone", p2 has an empty url and names s2, and the third profile's id contains a
// path. Each call parses a fresh copy, so a test may change its own.
Json legacyDocument()
{
    return Json::parse(R"({
        "isAccessControl": true,
        "accessControl": {"mode": "acceptSelected", "acceptList": ["com.example"]},
        "vpnProps": {"enable": true},
        "dav": {"uri": "https://dav.example", "user": "me", "password": "secret"},
        "appSetting": {"recoveryStrategy": "override", "locale": "en"},
        "proxiesStyle": {"sortType": "delay"},
        "scripts": [],
        "scriptProps": {"scripts": [
            {"id": "s1", "label": "Main", "content": "function main(c) { return c; }"},
            {"id": "s2", "label": "No content"}
        ]},
        "rules": [
            {"id": "r1", "value": "DOMAIN,a.com,DIRECT"},
            {"id": "r2", "value": "MATCH,Proxy"}
        ],
        "profiles": [
            {"id": "p1", "label": "Sub", "url": "https://sub.example", "autoUpdateDuration": 86400000000,
             "overwrite": {"type": "script", "scriptOverwrite": {"scriptId": "s1"},
                           "standardOverwrite": {"addedRules": [{"id": "a1", "value": "DOMAIN,b.com,REJECT"}],
                                                 "disabledRuleIds": ["r1", "gone"]}}},
            {"id": "p2", "label": "File", "url": "", "autoUpdateDuration": 86400000000,
             "overwrite": {"type": "standard", "scriptOverwrite": {"scriptId": "s2"},
                           "standardOverwrite": {"disabledRuleIds": ["r1"]}}},
            {"id": "../escape", "label": "Odd", "autoUpdateDuration": 86400000000}
        ],
        "currentProfileId": "p2"
    })");
}

class LegacySettingsConversionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(dir.filePath("profiles"));
        write("profiles/p1.yaml", "mode: rule\n");
        write("profiles/p2.yaml", "mode: global\n");
        // This is where profiles/../escape.yaml would lead if the third profile's id were used as
        // a path, so its text turning up in a converted profile would show the escape.
        write("escape.yaml", "outside\n");
    }

    // Does not create folders: the target's parent has to exist, which is why SetUp() makes the
    // profiles folder first.
    void write(const QString& relative, const QByteArray& content)
    {
        QFile file(dir.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A file that cannot be opened reads as empty, so a missing file shows up as a failed content
    // comparison.
    QByteArray read(const QString& relative) const
    {
        QFile file(dir.filePath(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(LegacySettingsConversionTest, MovesListsIntoRecordsUnderNewIds)
{
    Ids ids;
    // std::ref makes copies of the callable share one counter; separate copies could hand out the
    // same id twice.
    const models::MigrationData data = settings::convertLegacySettings(
        LegacySettings{legacyDocument(), dir.path(), dir.path()}, std::ref(ids));

    // Only s1 becomes a record. s2 is skipped without using up an id, since the first rule below
    // gets 101 right after script 100.
    ASSERT_EQ(data.scripts.size(), 1u);
    EXPECT_EQ(data.scripts[0].id, 100);
    EXPECT_EQ(data.scripts[0].label, "Main");
    EXPECT_EQ(read("scripts/100.js"), "function main(c) { return c; }");

    // The general rules come first as 101 and 102. Profile p1 then takes 103 before its own added
    // rule takes 104, and that rule carries 103 as its profileId.
    ASSERT_EQ(data.rules.size(), 3u);
    EXPECT_EQ(data.rules[0], models::Rule::parse("DOMAIN,a.com,DIRECT", 101));
    EXPECT_EQ(data.rules[1], models::Rule::parse("MATCH,Proxy", 102));
    models::Rule added = models::Rule::parse("DOMAIN,b.com,REJECT", 104);
    added.profileId = 103;
    EXPECT_EQ(data.rules[2], added);

    // Both profiles disable r1; the unknown "gone" is dropped.
    EXPECT_EQ(data.disabledRules, (std::vector<models::DisabledRule>{{103, 101}, {105, 101}}));

    ASSERT_EQ(data.profiles.size(), 3u);
    // The url decides the type: p1 has one and becomes Url, p2 has an empty one and becomes File.
    // p2 names s2 but is of the standard kind and s2 was not converted, so its scriptId stays
    // empty.
    EXPECT_EQ(data.profiles[0].id, 103);
    EXPECT_EQ(data.profiles[0].type, models::ProfileType::Url);
    EXPECT_EQ(data.profiles[0].extendType, models::ExtendType::Script);
    EXPECT_EQ(data.profiles[0].scriptId, 100);
    EXPECT_EQ(data.profiles[1].id, 105);
    EXPECT_EQ(data.profiles[1].type, models::ProfileType::File);
    EXPECT_EQ(data.profiles[1].extendType, models::ExtendType::Standard);
    EXPECT_EQ(data.profiles[1].scriptId, std::nullopt);
    EXPECT_EQ(read("profiles/103.yaml"), "mode: rule\n");
    EXPECT_EQ(read("profiles/105.yaml"), "mode: global\n");
    // An old id that is no single file name never becomes a path.
    EXPECT_EQ(data.profiles[2].id, 106);
    EXPECT_TRUE(read("profiles/106.yaml").isEmpty());

    // The old document has no entries for these lists, so nothing may be made up for them.
    EXPECT_TRUE(data.proxyGroups.empty() && data.queltProviders.empty() &&
                data.customProxies.empty() && data.proxyDialers.empty() &&
                data.mitmModules.empty());

    // The old keys stay beside the new ones. The separate isAccessControl flag moves into
    // accessControl as enable, and that whole object is then repeated under vpnProps.
    const Json& document = *data.configMap;
    EXPECT_EQ(document["currentProfileId"], 105);
    EXPECT_EQ(document["accessControl"]["enable"], true);
    EXPECT_EQ(document["vpnProps"]["accessControlProps"], document["accessControl"]);
    EXPECT_EQ(document["davProps"], document["dav"]);
    EXPECT_EQ(document["appSettingProps"]["restoreStrategy"], "override");
    EXPECT_EQ(document["proxiesStyleProps"], document["proxiesStyle"]);
}

TEST_F(LegacySettingsConversionTest, AnUnconvertedCurrentProfileBecomesAbsent)
{
    Json document = legacyDocument();
    // No profile has this id, so there is no new id to put in its place and the key is dropped
    // instead of keeping the old text.
    document["currentProfileId"] = "missing";
    Ids ids;
    const models::MigrationData data = settings::convertLegacySettings(
        LegacySettings{document, dir.path(), dir.path()}, std::ref(ids));
    EXPECT_FALSE(data.configMap->contains("currentProfileId"));
}

TEST_F(LegacySettingsConversionTest, FillsTheStartUpMigrationOfFirstLayoutSettings)
{
    const QString preferencesPath = dir.filePath("preferences.json");
    {
        // The inner block closes the file, which flushes it, before the store opens the same path.
        // The file has no version key, and the settings are JSON text inside the outer JSON, hence
        // the two dumps.
        QFile file(preferencesPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            QByteArray::fromStdString(Json{{"pelaxon.config", legacyDocument().dump()}}.dump()));
    }
    std::optional<models::MigrationData> imported;
    const auto importOldData = [&imported](models::MigrationData data) -> QCoro::Task<void> {
        imported = std::move(data);
        co_return;
    };
    settings::AtomicFilePreferencesStore store(preferencesPath);
    settings::Preferences preferences(store);
    settings::SettingsMigration migration(
        preferences, settings::storedPasswordForm(),
        settings::legacySettingsConversion(dir.path(), importOldData));
    const models::Config config = test_support::resultOf(migration.run());

    ASSERT_TRUE(imported);
    ASSERT_EQ(imported->profiles.size(), 3u);
    // No id source is passed here, so the expected id is taken from the imported record at index
    // 1, which is p2, the old current profile.
    EXPECT_EQ(config.currentProfileId, imported->profiles[1].id);
    ASSERT_TRUE(config.davProps);
    EXPECT_EQ(config.davProps->uri, "https://dav.example");
    EXPECT_EQ(config.appSettingProps.restoreStrategy, models::RestoreStrategy::Override);
    EXPECT_TRUE(config.vpnProps.accessControlProps.enable);
    EXPECT_EQ(config.proxiesStyleProps.sortType, models::ProxiesSortType::Delay);
}

} // namespace
