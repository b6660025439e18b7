/*
 * Checks the map that tells, for each geo file, rule provider and script, whether its file is on
 * disk and how large it is. Rows go into a real database file, two of the resource files are
 * written to a temporary folder, and the status is then read through a container fed from that
 * database. A resource without a file keeps its key but has an empty value.
 */
#include "app/providers/app_path_provider.h"
#include "app/providers/resources_status_provider.h"

#include "app/common/installation.h"
#include "app/database/schema/app_schema.h"
#include "app/database/stores/quelt_providers_dao.h"
#include "app/database/stores/scripts_dao.h"
#include "app/providers/database_store_feeds.h"
#include "app/settings/app_path.h"
#include "tests/support/await_task.h"

#include "reactive/reactive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace providers {
namespace {

using test_support::processUntil;
using test_support::resultOf;

// Creates the parent folder first, since QFile does not. The content is flushed when file goes out
// of scope, so it is on disk once the helper returns. A failed open ends this helper, not the
// calling test.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(ResourcesStatus, KeysEachResourceFileByItsKindAndId)
{
    QTemporaryDir data;
    // All three folders resolve to the one temporary directory, so everything the test writes goes
    // away with it.
    settings::AppPath paths(settings::PlatformFolders{
        [&] { return data.path(); }, [&] { return data.path(); }, [&] { return data.path(); }});
    // The schema is created before the connection is handed over, so the tables exist for the
    // first insert.
    database::Executor executor([path = data.filePath("database.sqlite").toStdString()] {
        auto connection = database::Connection::open(path);
        database::createSchema(*connection);
        return connection;
    });
    models::QueltProvider provider;
    provider.id = 21;
    provider.label = "ads";
    provider.url = "https://rules.test/ads";
    // Capturing by reference is fine here because resultOf waits for the result before the locals
    // can change.
    resultOf(executor.run([&](database::Connection& c) {
        database::QueltProvidersDao::insertAllRows(c, {provider});
        database::ScriptsDao::insertAllRows(c, {models::Script::create(31, "fix", {})});
    }));
    writeFile(data.filePath("ASN.mmdb"), "asn");
    writeFile(paths.scriptsDir() + "/31.js", "main()");
    DatabaseStoreFeeds feeds(executor, database::logOptimisticFailure);
    std::vector<reactive::Override> overrides = feeds.overrides();
    overrides.push_back(appPathProvider.overrideWithValue(&paths));
    reactive::Container container(std::move(overrides));
    auto lists = container.listen(scriptsProvider, [](const auto*, const auto&) {});
    auto providers = container.listen(queltProvidersProvider, [](const auto*, const auto&) {});
    // The lists come from the database and arrive later; the status is asked for once both have
    // data, as it takes the provider and script ids from them.
    processUntil([&] {
        return container.read(scriptsProvider).hasData() &&
               container.read(queltProvidersProvider).hasData();
    });

    const ResourcesStatus status = resultOf(container.future(resourcesStatusProvider));
    std::vector<std::string> keys;
    for (const auto& [key, file] : status)
        keys.push_back(key);
    // Compared as a sequence, so the order counts too: MMDB stands before ASN, which is not
    // alphabetical.
    EXPECT_EQ(keys, (std::vector<std::string>{"geo_resource_MMDB", "geo_resource_ASN",
                                              "geo_resource_GEOIP", "geo_resource_GEOSITE",
                                              "rule_provider_21", "script_31"}));
    ASSERT_TRUE(status.at("geo_resource_ASN"));
    // The size is in bytes: "asn" gives 3, and "main()" below gives 6.
    EXPECT_EQ(status.at("geo_resource_ASN")->size, 3);
    EXPECT_FALSE(status.at("geo_resource_MMDB"));
    EXPECT_FALSE(status.at("rule_provider_21")) << "not downloaded yet";
    ASSERT_TRUE(status.at("script_31"));
    EXPECT_EQ(status.at("script_31")->size, 6);
}

} // namespace
} // namespace providers
