#pragma once

#include "app/database/schema/app_schema.h"
#include "app/database/sql/executor.h"
#include "app/database/sql/query.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/presentation/dialogs.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/custom_profile_data_provider.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "tests/support/await_task.h"
#include "tests/support/core/gated_core_handler.h"
#include "tests/support/drain_idle.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/providers/custom_profile_fixture.h"

#include "reactive/reactive.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace custom_editor_test {

inline constexpr std::int64_t kProfile = 5;

using providers_test::proxyGroup;

// A shadowsocks definition with everything its type requires.
[[nodiscard]] inline records::Json shadowsocks(const std::string& name)
{
    return {{"name", name},
            {"type", "ss"},
            {"server", "1.2.3.4"},
            {"port", 8388},
            {"cipher", "aes-128-gcm"},
            {"password", "secret"}};
}

// A custom profile over a database file, a core whose answers the test gives, and a clock that
// moves when told.
class CustomEditorFixture : public ::testing::Test {
protected:
    // What the test left under way finishes before the container and the database go: the
    // holders' reads and writes, and the calls the core still holds, which fail as the core
    // goes. A caller still suspended then would never be resumed.
    ~CustomEditorFixture() override
    {
        core.failWaiting();
        test_support::drainIdle();
    }

    const l10n::AppLocalizations& messages() const { return *words; }

    void write(std::function<void(database::Connection&)> work)
    {
        test_support::resultOf(executor.run(std::move(work)));
    }
    template <typename T>
    T query(database::Query<T> query)
    {
        return test_support::resultOf(database::get(executor, std::move(query)));
    }
    // The custom profile with its groups and the custom proxies, named and typed "ss", read
    // into the profile's snapshot.
    void seed(const std::vector<models::ProxyGroup>& groups,
              const std::vector<std::pair<std::int64_t, std::string>>& proxies = {})
    {
        storeProfile(groups, proxies);
        watchers.push_back(container.listen(providers::customProfileDataProvider(kProfile),
                                            [](const auto*, const auto&) {}));
        settle([](const auto&) { return true; });
    }
    // The same in the database only.
    void storeProfile(const std::vector<models::ProxyGroup>& groups,
                      const std::vector<std::pair<std::int64_t, std::string>>& proxies = {})
    {
        write([&](database::Connection& c) {
            models::Profile profile = models::Profile::create(kProfile, std::string("Mine"));
            profile.type = models::ProfileType::Custom;
            database::ProfilesDao::upsert(c, profile);
            for (const auto& [id, name] : proxies)
                database::CustomProxiesDao::addProxy(
                    c, models::CustomProxy::create(shadowsocks(name), id), std::nullopt);
            char digit = '0';
            for (const models::ProxyGroup& made : groups)
                database::ProxyGroupsDao::addGroup(c, kProfile, std::string("a") + digit++, made);
        });
    }
    // Runs the event loop until the profile's snapshot satisfies done.
    void settle(const std::function<bool(const models::CustomProfileData&)>& done)
    {
        test_support::processUntil([&] {
            timers.advance(reactive::Milliseconds(0));
            const auto data = container.read(providers::customProfileDataProvider(kProfile));
            return data && done(*data);
        });
    }
    void advance(int milliseconds)
    {
        timers.advance(reactive::Milliseconds(milliseconds));
        providers_test::drainMicrotasks();
    }

    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    QTemporaryDir folder;
    database::Executor executor{[path = folder.filePath("database.sqlite").toStdString()] {
        auto connection = database::Connection::open(path);
        connection->execute("PRAGMA foreign_keys = ON");
        database::createSchema(*connection);
        return connection;
    }};
    providers::DatabaseStoreFeeds feeds{executor, database::logOptimisticFailure};
    providers_test::GatedCoreHandler core;
    reactive::VirtualTimerService timers;
    presentation::Dialogs dialogs{*words};
    reactive::Container container{withCore(&core), timers};
    std::vector<reactive::Subscription> watchers;

    std::vector<reactive::Override> withCore(core::CoreHandlerInterface* handler)
    {
        std::vector<reactive::Override> overrides = feeds.overrides();
        overrides.push_back(providers::coreHandlerProvider.overrideWithValue(handler));
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
        return overrides;
    }
};

} // namespace custom_editor_test
