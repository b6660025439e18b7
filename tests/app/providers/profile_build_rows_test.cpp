/*
 * Fills a database file through the DAOs over one connection, then reads the rows back through the
 * source that databaseProfileBuildRows makes over an executor. The test asks that source twice,
 * once for a custom profile and once for a URL profile, because the type passed in decides which
 * lists are filled. The helpers above the test build its rows and turn rules back into lines, so
 * that a failure shows readable text.
 */
#include "app/providers/profile_build_rows.h"

#include "app/database/app_database.h"
#include "app/database/rows/companion.h"
#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/models/profile/profile.h"
#include "app/models/profile/profile_row.h"

#include "tests/support/await_task.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace providers {
namespace {

void addProfile(database::Connection& connection, std::int64_t id, models::ProfileType type)
{
    models::Profile profile = models::Profile::create(id, "p" + std::to_string(id));
    profile.type = type;
    database::upsertRow(connection, database::Companion::of(models::toRow(profile)));
}

// The order key is no part of the line, so it is set once the line has been parsed.
models::Rule rule(std::int64_t id, const std::string& line, const std::string& order)
{
    models::Rule parsed = models::Rule::parse(line, id);
    parsed.order = order;
    return parsed;
}

std::vector<std::string> linesOf(const std::vector<models::Rule>& rules)
{
    std::vector<std::string> lines;
    for (const models::Rule& each : rules)
        lines.push_back(each.toLine());
    return lines;
}

TEST(ProfileBuildRows, ACustomProfileGetsItsGroupsAndRulesAndAnotherItsAddedRules)
{
    QTemporaryDir folder;
    // A file rather than a database in memory, since the writing connection and the executor's own
    // have to see the same rows.
    const std::string path = folder.filePath(QStringLiteral("database.sqlite")).toStdString();
    {
        const auto connection = database::openAppDatabase(path);
        addProfile(*connection, 1, models::ProfileType::Custom);
        addProfile(*connection, 2, models::ProfileType::Url);
        // Added without a profile id, unlike the three rules below, so it belongs to no single
        // profile.
        database::RulesDao::addRule(*connection, rule(10, "DOMAIN,global.example,DIRECT", "a0"));
        database::RulesDao::addRule(*connection, rule(11, "MATCH,G", "a1"), 1);
        database::RulesDao::addRule(*connection, rule(12, "DOMAIN,c.example,G", "a0"), 1);
        database::RulesDao::addRule(*connection, rule(13, "DOMAIN,u.example,REJECT", "a0"), 2);
        models::ProxyGroup group;
        group.name = "G";
        group.proxies = std::vector<std::string>{"DIRECT"};
        database::ProxyGroupsDao::addGroup(*connection, 1, "a0", group);
    }
    database::Executor db([path] { return database::openAppDatabase(path); });
    const ProfileBuildRowsSource source = databaseProfileBuildRows(db);

    const ProfileBuildRows custom = test_support::resultOf(source(1, models::ProfileType::Custom));
    ASSERT_EQ(custom.proxyGroups.size(), 1u);
    EXPECT_EQ(custom.proxyGroups[0].name, "G");
    // Sorted by order key, not by insertion: rule 12 with "a0" comes before rule 11 with "a1",
    // though it was added later. The global rule stays out.
    EXPECT_EQ(linesOf(custom.rules), (std::vector<std::string>{"DOMAIN,c.example,G", "MATCH,G"}));
    EXPECT_TRUE(custom.addedRules.empty());

    const ProfileBuildRows downloaded = test_support::resultOf(source(2, models::ProfileType::Url));
    EXPECT_TRUE(downloaded.proxyGroups.empty());
    EXPECT_TRUE(downloaded.rules.empty());
    // Both rules have the key "a0", so the key alone does not settle their order: the profile's
    // own rule comes before the global one.
    EXPECT_EQ(
        linesOf(downloaded.addedRules),
        (std::vector<std::string>{"DOMAIN,u.example,REJECT", "DOMAIN,global.example,DIRECT"}));
}

} // namespace
} // namespace providers
