/*
 * Builds a profiles action whose store, files and container are real, while its ports record what
 * they are asked. A derived fixture calls makeAction from its constructor with the core handler
 * and the downloader it wants; that call builds the container, the resolver and the action in this
 * order. Tests then seed profiles with store(), drive the action through run(), and look at
 * stored(), fileOf(), the recorders and the presenter. Members are declared in the order in which
 * they depend on each other, which also settles how they are torn down.
 */
#pragma once

#include "app/common/common_print.h"
#include "app/database/schema/app_schema.h"
#include "app/presentation/picker.h"
#include "app/providers/actions/profile_file_resolver.h"
#include "app/providers/actions/profiles_action.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/global_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/settings/app_path.h"
#include "tests/support/database/empty_database.h"
#include "tests/support/drain_idle.h"
#include "tests/support/installed_logger.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/recording_ports.h"
#include "tests/support/test_files.h"

#include "reactive/reactive.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace providers_test {

// Answers the file and image pickers with the paths a test sets; none means cancelled.
class PresetFileDialogs final : public presentation::FileDialogs {
public:
    QCoro::Task<std::optional<std::string>> pickFile(std::string) override { co_return file; }
    QCoro::Task<std::optional<std::string>> pickImage() override { co_return image; }
    QCoro::Task<std::optional<std::string>> saveFile(std::string, QByteArray, std::string) override
    {
        // Answers as a cancelled save dialog would.
        co_return std::nullopt;
    }
    std::optional<std::string> file;
    std::optional<std::string> image;
};

// A profiles action over a real profile store (SQLite in memory) and a data folder of its own,
// with recording ports. The QR scanner reads "https://sub.test/qr" from any image.
class ProfilesActionFixture : public ::testing::Test, protected ActionTestServices {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    ProfilesActionFixture()
    {
        // Collects the payload of each log line, so that a test can look for a failure that was
        // logged and not thrown.
        common::commonPrint().setSink(
            [this](const models::Log& log) { logs.push_back(log.payload); });
    }
    // What the test left under way finishes before its container and database go: a caller
    // still suspended then would never be resumed.
    ~ProfilesActionFixture() override
    {
        test_support::drainIdle();
        // The sink captures this fixture, so it is replaced before the `logs` it writes to is
        // destroyed.
        common::commonPrint().setSink({});
    }

    void makeAction(core::CoreHandlerInterface& handler,
                    profile_build::SubscriptionDownloader download)
    {
        // The store feeds bring their own overrides; the core handler and the dialogs are added to
        // them before the container is built from the whole list.
        std::vector<reactive::Override> overrides = feeds.overrides();
        overrides.push_back(providers::coreHandlerProvider.overrideWithValue(&handler));
        overrides.push_back(dialogsOverride());
        container.emplace(std::move(overrides), timers);
        // The global state and the resolver both need the finished container, and the ports below
        // take the resolver by dereferencing it, so neither step can move further down.
        global.setContainer(*container);
        resolver.emplace(*container);
        providers::ProfilesActionPorts ports{
            paths,
            feeds.profiles(),
            applier,
            *resolver,
            providerActions,
            picker,
            std::move(download),
            [this]() -> QCoro::Task<void> {
                ++stops;
                co_return;
            },
            [this] {
                // The page is read at the moment of the return, which lets a test tell whether the
                // action changed the page before or after it.
                pageWhenReturned = container->read(providers::currentPageLabelProvider);
                ++returns;
            },
            {*executor, feeds.customProxies(), feeds.queltProviders(),
             [this](models::QueltProvider provider) {
                 return fetchRuleProvider(std::move(provider));
             },
             [this](models::QueltProvider provider, QByteArray content) -> QCoro::Task<void> {
                 ruleSetsPut.emplace_back(provider.label, content.toStdString());
                 co_return;
             }}};
        action.emplace(*container, global, std::move(ports));
        // Waits for the profile store's first value. Before it there is no list, and stored()
        // would give an empty one whatever the database holds.
        test_support::processUntil([&] { return feeds.profiles().state().value() != nullptr; });
    }

    // Puts the profiles first and then makes `current` the current one. The profiles show in
    // stored() at once, while their writes to the database may still be in flight; a test that
    // counts writes has to wait for those first.
    void store(const std::vector<models::Profile>& list, std::optional<std::int64_t> current)
    {
        for (const models::Profile& profile : list)
            feeds.profiles().put(profile);
        container->notifier(providers::currentProfileIdProvider)->setState(current);
    }
    [[nodiscard]] providers::Profiles stored() { return feeds.profiles().currentOrEmpty(); }
    [[nodiscard]] std::string fileOf(std::int64_t id)
    {
        return test_support::readFile(paths.profilePath(id)).toStdString();
    }
    // Every alert as its title, ": " and its message.
    [[nodiscard]] std::vector<std::string> dialogMessages() const
    {
        std::vector<std::string> shown;
        for (const presentation::AlertDialog& alert : presenter->alerts)
            shown.push_back(alert.title + ": " + alert.message);
        return shown;
    }
    // Fails for the URLs in refusedRuleSetUrls, as a download would.
    QCoro::Task<void> fetchRuleProvider(models::QueltProvider provider)
    {
        // Recorded before the refusal is checked, so a refused provider is listed in
        // ruleSetsFetched too.
        ruleSetsFetched.push_back(provider.label);
        if (refusedRuleSetUrls.contains(provider.url))
            throw std::runtime_error("HTTP 404");
        co_return;
    }
    template <typename T>
    void run(QCoro::Task<T> task)
    {
        // get() rethrows what the task threw, so a failure the test did not expect ends it here.
        outcome(std::move(task))->get();
    }

    // Must come before `paths`, whose initializer calls folders() and so reads this directory. In
    // the same way `executor` comes before `feeds`.
    QTemporaryDir dir;
    settings::AppPath paths{folders()};
    std::unique_ptr<database::Executor> executor = emptyDatabase();
    providers::DatabaseStoreFeeds feeds{*executor, database::logOptimisticFailure};
    providers::GlobalState global{dialogs};
    RecordingApplier applier;
    RecordingProviderActions providerActions;
    std::shared_ptr<PresetFileDialogs> fileDialogs = std::make_shared<PresetFileDialogs>();
    presentation::Picker picker{
        {fileDialogs, [] { return std::string(); }, "ombrel",
         [](const QImage&) { return std::vector<std::string>{"https://sub.test/qr"}; }},
        *words};
    std::vector<std::string> logs;
    // Rule providers the action had fetched, and those given their rule set, as label and content.
    std::vector<std::string> ruleSetsFetched;
    std::vector<std::pair<std::string, std::string>> ruleSetsPut;
    std::set<std::string> refusedRuleSetUrls;
    int stops = 0;
    int returns = 0;
    std::optional<models::PageLabel> pageWhenReturned;
    // These three are optional because makeAction fills them, after the derived class has its
    // handler and downloader ready. Declared last, they are destroyed first: the action, then the
    // resolver, then the container, all ahead of the feeds and the database they use.
    std::optional<reactive::Container> container;
    std::optional<providers::ProfileFileResolver> resolver;
    std::optional<providers::ProfilesAction> action;

private:
    settings::PlatformFolders folders() const
    {
        settings::PlatformFolders found;
        // Data and cache both lie inside the temporary directory, so files of one test do not
        // reach another and go when the directory is removed.
        found.applicationSupport = [path = dir.path()] { return std::optional(path + "/data"); };
        found.applicationCache = [path = dir.path()] { return std::optional(path + "/cache"); };
        return found;
    }
};

} // namespace providers_test
