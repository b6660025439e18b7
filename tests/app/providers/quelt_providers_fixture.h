#pragma once

#include "app/common/common_print.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/providers/actions/quelt_providers_action.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/settings_holders.h"
#include "tests/app/providers/stored_items_fixture.h"
#include "tests/support/drain_idle.h"
#include "tests/support/installed_logger.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/recording_ports.h"

#include "reactive/reactive.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace providers_test {

// A provider action over a real database in memory and a core of the test's choosing, with a
// recording applier and the log lines it wrote.
class QueltProvidersFixture : protected ActionTestServices, protected StoredItemsFixture {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    QueltProvidersFixture()
    {
        common::commonPrint().setSink(
            [this](const models::Log& log) { logs.push_back(log.payload); });
    }
    // What the test left under way finishes before its container and database go: a caller
    // still suspended then would never be resumed.
    ~QueltProvidersFixture()
    {
        test_support::drainIdle();
        common::commonPrint().setSink({});
    }

    // dataDir: the core's home, whose "providers/rules" folder holds the rule sets.
    void makeAction(core::CoreHandlerInterface& handler, const QString& dataDir)
    {
        std::vector<reactive::Override> overrides = feeds.overrides();
        overrides.push_back(providers::coreHandlerProvider.overrideWithValue(&handler));
        container.emplace(std::move(overrides), timers);
        global.setContainer(*container);
        action.emplace(*container, providers::QueltProvidersActionPorts{feeds.queltProviders(),
                                                                        applier, global, dataDir});
    }

    [[nodiscard]] std::vector<models::QueltProvider> stored()
    {
        return feeds.queltProviders().currentOrEmpty();
    }
    // Stores a profile with its rules and groups, and waits until the profile list shows it.
    void storeProfile(models::Profile profile, std::vector<std::string> ruleLines = {},
                      std::vector<models::ProxyGroup> groups = {})
    {
        std::vector<models::Rule> rules;
        for (const std::string& line : ruleLines)
            rules.push_back(models::Rule::parse(line, ++m_lastRuleId));
        test_support::resultOf(executor->run([=](database::Connection& connection) {
            database::ProfilesDao::upsert(connection, profile);
            for (const models::Rule& rule : rules)
                database::RulesDao::addRule(connection, rule, profile.id);
            for (const models::ProxyGroup& group : groups)
                database::ProxyGroupsDao::addGroup(connection, profile.id, std::nullopt, group);
        }));
        test_support::processUntil([&] {
            return std::ranges::any_of(container->read(providers::profilesProvider),
                                       [&](const auto& shown) { return shown.id == profile.id; });
        });
    }
    // Makes current a custom profile whose rules are ruleLines.
    void runCustomProfile(std::vector<std::string> ruleLines)
    {
        models::Profile profile = models::Profile::create(kCustomProfile, "mine");
        profile.type = models::ProfileType::Custom;
        storeProfile(profile, std::move(ruleLines));
        container->notifier(providers::currentProfileIdProvider)->setState(kCustomProfile);
    }
    template <typename T>
    T run(QCoro::Task<T> task)
    {
        return outcome(std::move(task))->get();
    }

    static constexpr std::int64_t kCustomProfile = 7;
    std::vector<std::string> logs;
    RecordingApplier applier;
    providers::GlobalState global{dialogs};
    std::optional<reactive::Container> container;
    std::optional<providers::QueltProvidersAction> action;

private:
    std::int64_t m_lastRuleId = 0;
};

} // namespace providers_test
