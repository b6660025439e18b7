#pragma once

#include "app/database/schema/app_schema.h"
#include "app/database/sql/executor.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/database_store_feeds.h"
#include "tests/support/await_task.h"
#include "tests/support/core/fake_core_handler.h"
#include "tests/support/drain_idle.h"

#include "reactive/reactive.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace providers_test {

inline models::ProxyGroup proxyGroup(std::int64_t id, std::string name,
                                     std::vector<std::string> members)
{
    models::ProxyGroup made;
    made.id = id;
    made.name = std::move(name);
    made.proxies = std::move(members);
    return made;
}

// A custom profile's state over a database file, with a fake core.
class CustomProfileFixture : public ::testing::Test {
protected:
    CustomProfileFixture() : container(overridesWith(&core)) {}
    // The holders' reads and writes finish first: one still queued when the executor ends
    // would never resume its caller.
    ~CustomProfileFixture() override { test_support::drainIdle(); }

    void write(std::function<void(database::Connection&)> work)
    {
        test_support::resultOf(executor.run(std::move(work)));
    }
    // Keeps the holder watched from now on.
    template <typename Handle>
    void keepWatched(const Handle& handle)
    {
        watchers.push_back(container.listen(handle, [](const auto*, const auto&) {}));
    }
    // The holder's value once done() holds for it; it stays watched.
    template <typename Handle, typename Done>
    auto settled(const Handle& handle, Done done)
    {
        keepWatched(handle);
        test_support::processUntil([&] { return done(container.read(handle)); });
        return container.read(handle);
    }

    QTemporaryDir folder;
    database::Executor executor{[path = folder.filePath("database.sqlite").toStdString()] {
        auto connection = database::Connection::open(path);
        connection->execute("PRAGMA foreign_keys = ON");
        database::createSchema(*connection);
        return connection;
    }};
    providers::DatabaseStoreFeeds feeds{executor, database::logOptimisticFailure};
    FakeCoreHandler core;
    reactive::Container container;
    std::vector<reactive::Subscription> watchers;

    // The database's holders with the core given.
    std::vector<reactive::Override> overridesWith(core::CoreHandlerInterface* handler)
    {
        std::vector<reactive::Override> overrides = feeds.overrides();
        overrides.push_back(providers::coreHandlerProvider.overrideWithValue(handler));
        return overrides;
    }
};

} // namespace providers_test
