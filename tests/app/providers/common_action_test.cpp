/*
 * Drives the program's common actions: cycling the mode, starting and stopping, refreshing
 * traffic, and offering, downloading, verifying and installing an update. The fixture replaces the
 * core with one that waits at a gate, records what reaches the applier, exit, installer and
 * browser ports, and serves releases from a local HTTP server. A test starts an action, opens the
 * gate or waits for a state, and then compares the container, the dialogs and the log. Two tests
 * without the fixture cover the name helpers and the thinning of download progress.
 */
#include "app/providers/actions/common_action.h"

#include "app/common/common_print.h"
#include "app/common/network/release_updater.h"
#include "app/common/network/self_update.h"
#include "app/core/core_method_exception.h"
#include "app/providers/actions/exit_port.h"
#include "app/providers/actions/running_switch.h"
#include "app/providers/actions/update_progress.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/installed_logger.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/recording_ports.h"

#include "reactive/reactive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace providers {
namespace {

using core::CoreMethod;
using test_support::processUntil;

// Notes the request and returns, so the test goes on where the program would end.
class RecordingExit final : public ExitPort {
public:
    QCoro::Task<void> requestExit(SaveSettings save) override
    {
        requests.push_back(save);
        co_return;
    }
    std::vector<SaveSettings> requests;
};

// Holds every call until the gate opens, then answers it from the table or fails it.
class GatedCore final : public core::CoreHandlerInterface {
public:
    QCoro::Task<records::Json> invoke(CoreMethod method, records::Json,
                                      std::optional<reactive::Milliseconds>) override
    {
        // Recorded before the wait, so a test can see which calls are under way while none has
        // been answered.
        calls.push_back(method);
        co_await gate.future();
        // Both tables are read after the gate opens, so a test may fill them until then. A failure
        // wins over an answer for the same method.
        if (const auto failure = failures.find(method); failure != failures.end())
            std::rethrow_exception(failure->second);
        // A method without an entry gets a default-constructed Json instead of an error.
        co_return answers[method];
    }
    QCoro::Task<core::CoreLifecycleResult> start() override { co_return {}; }
    QCoro::Task<core::CoreLifecycleResult> restart() override { co_return {}; }

    // Once completed it stays open, and later calls pass straight through.
    reactive::SharedCompleter<void> gate;
    std::vector<CoreMethod> calls;
    std::map<CoreMethod, records::Json> answers;
    std::map<CoreMethod, std::exception_ptr> failures;
};

// The installer a release serves, its SHA256SUMS line, and how fast it is sent.
struct Release {
    // At 300,000 bytes one per cent is 3,000 bytes, and the whole stays below the 1 MiB step used
    // for unknown lengths.
    QByteArray installer = QByteArray(300'000, 'i');
    std::string sums;
    // Read at each request, so a test can set it after the server has started.
    bool slow = false;
};

// The base classes are built before the members, which is why the container and the global state
// below can take services from them.
class CommonActionTest : public ::testing::Test, protected providers_test::ActionTestServices {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    CommonActionTest()
    {
        // The global state is built from the dialogs alone and gets its container here, before a
        // test can run an action.
        global.setContainer(container);
        // The resolver belongs to the process, not to the fixture, so the former one is kept for
        // the destructor. The fixed suffix makes the expected installer name the same on each
        // platform that runs the tests.
        m_suffix = network::setSelfUpdateSuffixResolver(
            [] { return std::optional<std::string>("linux-amd64-setup.bin"); });
        common::commonPrint().setSink([this](const models::Log& log) { logs.push_back(log); });
    }
    ~CommonActionTest() override
    {
        // The sink captures this fixture, so it must go before the log list it writes to is
        // destroyed.
        common::commonPrint().setSink({});
        network::setSelfUpdateSuffixResolver(std::move(m_suffix));
    }

    // A release server for the tag v2.0.1 whose SHA256SUMS names the installer.
    bool serveRelease()
    {
        // Follows the sha256sum format: the digest in hex, two spaces, the file name. The digest
        // is computed from the installer once, so a test that changes the installer later has to
        // renew it.
        release.sums = QCryptographicHash::hash(release.installer, QCryptographicHash::Sha256)
                           .toHex()
                           .toStdString() +
                       "  Ombrel-2.0.1-linux-amd64-setup.bin\n";
        server.server.Get("/repos/me/app/releases/latest",
                          [](const httplib::Request&, httplib::Response& response) {
                              response.set_content(R"({"tag_name": "v2.0.1"})", "application/json");
                          });
        server.server.Get("/me/app/releases/download/v2.0.1/SHA256SUMS",
                          [this](const httplib::Request&, httplib::Response& response) {
                              // Sends the member as it is at the time of the request, which lets a
                              // test swap in another digest after the start.
                              response.set_content(release.sums, "text/plain");
                          });
        server.server.Get("/me/app/releases/download/v2.0.1/Ombrel-2.0.1-linux-amd64-setup.bin",
                          [this](const httplib::Request&, httplib::Response& response) {
                              if (!release.slow) {
                                  response.set_content(release.installer.toStdString(),
                                                       "application/x-bin");
                                  return;
                              }
                              // Chunked sending carries no Content-Length, so the client does not
                              // learn the total.
                              response.set_chunked_content_provider(
                                  "application/x-bin", [](std::size_t, httplib::DataSink& sink) {
                                      // Each round waits 5 ms and sends 64 KiB, so 1 MiB takes 16
                                      // rounds or at least 80 ms. No round marks the end: the
                                      // download goes on until the client hangs up and the write
                                      // fails, which leaves time to cancel it.
                                      std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                      const std::string chunk(64 * 1024, 'i');
                                      return sink.write(chunk.data(), chunk.size());
                                  });
                          });
        server.start();
        // The result has no meaning of its own; it lets a member initialiser call this function.
        return true;
    }
    // Names the folder without creating it, so a test can take its absence as a sign of a clean
    // end.
    [[nodiscard]] QString updateFolder() const { return dir.filePath("cache/update"); }
    [[nodiscard]] models::UpdateDownload downloadState()
    {
        return container.read(updateDownloadStateProvider);
    }
    [[nodiscard]] bool logged(const std::string& part) const
    {
        // Compares the start of the payload, so the part must be the first words after the "[APP]
        // " mark.
        return std::ranges::any_of(
            logs, [&](const models::Log& log) { return log.payload.starts_with("[APP] " + part); });
    }

    QTemporaryDir dir;
    Release release;
    network_test::LocalHttpServer server;
    // The place in the member order matters: the release and the server must exist before this
    // runs, and the updater below asks for the server's address after it has started.
    bool serving = serveRelease();
    std::vector<models::Log> logs;
    GatedCore gatedCore;
    // The override hands out the address of the gated core, which is therefore declared before the
    // container and outlives it.
    reactive::Container container{{coreHandlerProvider.overrideWithValue(&gatedCore)}, timers};
    GlobalState global{dialogs};
    providers_test::RecordingApplier applier;
    providers_test::RecordingTraffic traffic;
    RunningSwitch running{
        container, debouncer, global,
        RunningSwitchPorts{applier, traffic, []() -> QCoro::Task<models::VpnOptions> {
                               co_return models::VpnOptions{};
                           }}};
    RecordingExit exit;
    // Both addresses lead to the one local server, which answers the API path and the download
    // paths alike. The version 2.0.0 lies below the served tag v2.0.1.
    network::ReleaseUpdater releases{{QUrl(QString::fromStdString(server.url(""))),
                                      QUrl(QString::fromStdString(server.url(""))), "me/app"},
                                     "2.0.0",
                                     nullptr};
    // Read at each start, so a test can change it between two attempts: true for started, false
    // for failed, empty where the platform does not install its own updates.
    std::optional<bool> installerStarts = true;
    std::vector<std::string> installersStarted;
    std::vector<QUrl> opened;
    CommonAction action{container, global,
                        CommonActionPorts{running, exit, releases, updateFolder(),
                                          [this](const std::string& path) {
                                              installersStarted.push_back(path);
                                              return installerStarts;
                                          },
                                          [this](const QUrl& url) {
                                              opened.push_back(url);
                                              return true;
                                          }}};

private:
    network::SelfUpdateSuffixResolver m_suffix;
};

TEST(CommonActionNames, CyclesModesAndNamesAndStartsInstallers)
{
    using models::Mode;
    // The three pairs form a closed ring, so three steps lead back to the first mode.
    const std::pair<Mode, Mode> modes[] = {
        {Mode::Rule, Mode::Global}, {Mode::Global, Mode::Direct}, {Mode::Direct, Mode::Rule}};
    for (const auto& [from, to] : modes)
        EXPECT_EQ(nextMode(from), to);
    // The process id passed in comes back as the last argument.
    EXPECT_EQ(updateInstallerArguments(4242),
              (std::vector<std::string>{"/SILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/SP-",
                                        "/updatefrom=4242"}));
    EXPECT_EQ(startUpdateInstaller("/tmp/Ombrel-2.0.1-setup.bin"), std::nullopt)
        << "only Windows installs its own updates";
    // The leading "v" of a tag is dropped, so both spellings give one file name.
    for (const char* tag : {"v2.0.1", "2.0.1"}) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(updateInstallerName(tag, "windows-amd64-setup.exe"),
                  "Ombrel-2.0.1-windows-amd64-setup.exe");
    }
}

TEST(UpdateProgress, PublishesEachPerCentOrMebibyteAndAlwaysTheEnd)
{
    struct Case {
        const char* name;
        std::int64_t total;
        std::vector<std::int64_t> received;
        std::vector<std::int64_t> published;
    };
    constexpr std::int64_t kMiB = UpdateProgress::kUnknownLengthStep;
    // Of 1000 bytes, 10 make a per cent: 5 is still 0 and stays unpublished, 10 reaches 1, 14 and
    // 19 add nothing, 20 reaches 2, 995 gives 99 and 1000 gives 100. Without a length the step is
    // a whole MiB, so one byte less is held back, and so are the 10 and 5 bytes beyond a step. A
    // total of 0 counts as unknown, which also avoids a division by zero.
    const Case cases[] = {
        {"known length", 1000, {5, 10, 14, 19, 20, 995, 1000}, {10, 20, 995, 1000}},
        {"unknown length",
         -1,
         {kMiB - 1, kMiB, kMiB + 10, 2 * kMiB, 2 * kMiB + 5},
         {kMiB, 2 * kMiB}},
        {"zero length", 0, {100, kMiB + 100}, {kMiB + 100}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::int64_t> published;
        UpdateProgress progress(
            [&](std::int64_t received, std::int64_t) { published.push_back(received); });
        for (const std::int64_t received : row.received)
            progress.report(received, row.total);
        EXPECT_EQ(published, row.published);
    }
}

TEST_F(CommonActionTest, CycleModeChangesOnlyTheMode)
{
    container.notifier(patchQueltConfigProvider)
        ->updatePatchQueltConfig([](const models::PatchQueltConfig& current) {
            models::PatchQueltConfig changed = current;
            // Set apart beforehand, so that a cycle which rebuilt the configuration from defaults
            // would lose this port and fail the comparison.
            changed.mixedPort = 7999;
            return changed;
        });
    const models::PatchQueltConfig before = container.read(patchQueltConfigProvider);
    action.cycleMode();
    models::PatchQueltConfig expected = before;
    expected.mode = nextMode(before.mode);
    EXPECT_EQ(container.read(patchQueltConfigProvider), expected);
}

TEST_F(CommonActionTest, ToggleRunningInitialisesAStartBeforeInitialisationOnly)
{
    // Opened in advance, so the core's answers do not hold up the start.
    gatedCore.gate.complete();
    const auto started = outcome(action.toggleRunning());
    started->get();
    ASSERT_EQ(applier.requests.size(), 1u) << "an initialising start pushes the configuration";
    EXPECT_EQ(applier.requests.front().force, Force::Yes);
    EXPECT_TRUE(container.read(runTimeProvider).has_value());

    // The same call now stops: the run time becomes empty, and the count of pushes stays at one.
    outcome(action.toggleRunning())->get();
    EXPECT_FALSE(container.read(runTimeProvider).has_value());
    EXPECT_EQ(applier.requests.size(), 1u);
}

TEST_F(CommonActionTest, TrafficRefreshDropsOverlappingTicksAndKeepsWhatAnswered)
{
    // One of the two calls is set to answer and the other to fail, to show that they are handled
    // apart.
    gatedCore.answers[CoreMethod::TrafficTotal] = {{"up", 10}, {"down", 20}};
    gatedCore.failures[CoreMethod::TrafficCurrent] = std::make_exception_ptr(
        core::CoreMethodException(core::codes::fromCore("transport_error"), "pipe broke"));

    auto first = test_support::start(action.updateTraffic());
    // The first refresh is still held at the gate, so this one has to finish without reaching the
    // core.
    auto second = test_support::start(action.updateTraffic());
    EXPECT_TRUE(second->done) << "dropped, not queued";
    // Both methods are listed while the gate is still closed, so the second is sent without
    // waiting for the answer to the first. Two entries rather than four also prove that the
    // overlapping refresh made no calls.
    EXPECT_EQ(gatedCore.calls, (std::vector{CoreMethod::TrafficCurrent, CoreMethod::TrafficTotal}));
    gatedCore.gate.complete();
    processUntil([&] { return first->done; });

    // The total is stored although the current traffic failed, and the failed half adds no entry
    // to the list.
    EXPECT_EQ(container.read(totalTrafficProvider), (models::Traffic{10, 20}));
    EXPECT_TRUE(container.read(trafficsProvider).empty());
    EXPECT_TRUE(logged("updateTraffic error: "));
    EXPECT_EQ(logs.back().logLevel, models::LogLevel::Debug) << "a core away is no warning";
    outcome(action.updateTraffic());
    // Two calls per refresh make four after the second one, so the failure did not leave the
    // refresh marked as busy.
    EXPECT_EQ(gatedCore.calls.size(), 4u) << "the next tick runs again";
}

TEST_F(CommonActionTest, AVerifiedDownloadBecomesReadyAndInstallingEndsTheProgram)
{
    std::vector<models::UpdateDownload> states;
    const auto following =
        container.listen(updateDownloadStateProvider,
                         [&](const models::UpdateDownload*, const models::UpdateDownload& next) {
                             states.push_back(next);
                         });

    // The null body stands for a release without notes, which must not stop the offer.
    outcome(action.offerUpdate(records::Json{{"tag_name", "v2.0.1"}, {"body", nullptr}}))->get();

    const auto* ready = std::get_if<models::UpdateReady>(&states.back());
    ASSERT_NE(ready, nullptr) << testing::PrintToString(presenter->bannerTexts());
    EXPECT_EQ(ready->version, "v2.0.1");
    EXPECT_EQ(QFileInfo(QString::fromStdString(ready->installerPath)).fileName(),
              "Ombrel-2.0.1-linux-amd64-setup.bin");
    // The first state is published before a length is known, hence 0 of 0.
    EXPECT_EQ(std::get<models::UpdateDownloading>(states.front()),
              (models::UpdateDownloading{"v2.0.1", 0, 0}));
    // The opening state, at most 100 steps of 3,000 bytes and the ready state make 102, which is
    // within the limit however the network splits the data.
    EXPECT_LE(states.size(), 103u) << "about one state per per cent";
    // The state just before the ready one must hold the full size, so the progress shown does not
    // stop short of the end.
    EXPECT_EQ(std::get<models::UpdateDownloading>(states[states.size() - 2]).received, 300'000);
    // An offer without a UserCheck gets the first button of an automatic one; where the user
    // asked, that button is Cancel.
    EXPECT_EQ(presenter->alerts.front().buttons.front().text, "Don't remind me again");
    EXPECT_EQ(presenter->alerts.front().buttons.back().text, "Update");

    // When the installer does not start, the program must keep running and tell the user. The
    // download stays ready, so the second attempt below needs no new one.
    installerStarts = false;
    outcome(action.installUpdate())->get();
    EXPECT_TRUE(exit.requests.empty());
    EXPECT_EQ(presenter->alerts.back().message,
              "The update could not be installed. You can download it from the release page "
              "instead.");
    installerStarts = true;
    outcome(action.installUpdate())->get();
    // The exit is asked for once, after the installer has started, and with the settings saved.
    EXPECT_EQ(exit.requests, std::vector{SaveSettings::Yes});
    EXPECT_EQ(installersStarted.size(), 2u);
}

TEST_F(CommonActionTest, AChecksumMismatchFailsVisiblyAndLeavesNothing)
{
    // The line is well formed and names the right file, so it is the comparison of digests that
    // fails, not the reading of the list.
    release.sums = std::string(64, '0') + "  Ombrel-2.0.1-linux-amd64-setup.bin\n";

    outcome(action.downloadUpdate("v2.0.1", "Ombrel-2.0.1-linux-amd64-setup.bin"))->get();

    EXPECT_TRUE(std::holds_alternative<std::monostate>(downloadState()));
    // The whole folder has to go, not just the rejected installer.
    EXPECT_FALSE(QFileInfo::exists(updateFolder()));
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts.front().title, "Update failed");
    EXPECT_EQ(presenter->alerts.front().message, "The downloaded update could not be verified.");
    // After the alert the user is led to the release page, which here ends in the recorded list
    // instead of a browser.
    EXPECT_EQ(opened, std::vector{releases.latestReleasePage()});
    EXPECT_TRUE(logged("Update download failed: "));
}

TEST_F(CommonActionTest, ACancelledDownloadEndsSilentlyAndAnotherMayStart)
{
    release.slow = true;
    auto downloading =
        test_support::start(action.downloadUpdate("v2.0.1", "Ombrel-2.0.1-linux-amd64-setup.bin"));
    ASSERT_TRUE(test_support::waitUntil([&] {
        // The state is copied into a local first, because get_if returns a pointer into it and
        // downloadState() returns a temporary.
        const models::UpdateDownload state = downloadState();
        const auto* downloading = std::get_if<models::UpdateDownloading>(&state);
        return downloading && downloading->received > 0;
    }));
    // The first state above zero comes at 1 MiB or later, since chunked sending gives no length to
    // take a per cent of.
    EXPECT_GE(std::get<models::UpdateDownloading>(downloadState()).received,
              UpdateProgress::kUnknownLengthStep)
        << "no length: one state per MiB";
    // Awaited while the first download is still running, so the refusal has to come back by
    // itself.
    outcome(action.downloadUpdate("v9", "other")); // refused while one runs

    action.cancelUpdateDownload();
    // Cancelling is a request; the task ends later, once its events have been processed.
    processUntil([&] { return downloading->done; });

    EXPECT_TRUE(std::holds_alternative<std::monostate>(downloadState()));
    EXPECT_FALSE(QFileInfo::exists(updateFolder()));
    EXPECT_TRUE(presenter->alerts.empty());
    EXPECT_FALSE(logged("Update download failed: "));
    // Without a running download this has to do nothing.
    action.cancelUpdateDownload(); // nothing left to cancel
}

TEST_F(CommonActionTest, TheDownloadTestNeedsAnInstallationThatUpdatesItself)
{
    // An empty suffix marks an installation that has no installer to fetch, so the test download
    // must not begin.
    const auto previous =
        network::setSelfUpdateSuffixResolver([] { return std::optional<std::string>(); });
    outcome(action.updateDownloadTest())->get();
    EXPECT_TRUE(std::holds_alternative<std::monostate>(downloadState()));
    // Puts the fixture's resolver back, so the same call now finds a suffix and runs through to
    // the ready state.
    network::setSelfUpdateSuffixResolver(previous);

    outcome(action.updateDownloadTest())->get();
    const models::UpdateDownload state = downloadState();
    ASSERT_TRUE(std::holds_alternative<models::UpdateReady>(state))
        << testing::PrintToString(presenter->bannerTexts());
    EXPECT_EQ(std::get<models::UpdateReady>(state).version, "v2.0.1");
}

TEST_F(CommonActionTest, DeclinedOffersTurnAutomaticChecksOffOnlyWhenAutomatic)
{
    // The presenter now declines each dialog, so what follows depends on who asked for the check.
    presenter->alertAnswer = false;
    // The body holds a marker comment and an empty bullet, which shows that it reaches the dialog
    // unaltered.
    const records::Json found{{"tag_name", "v2.0.1"},
                              {"body", "<!-- pelaxon:changelog:begin -->\n- faster\n-  \n"}};

    outcome(action.offerUpdate(found, UserCheck::Yes))->get();
    // The order of the offers matters: this one must leave the setting on, or turning it off below
    // would prove nothing.
    EXPECT_TRUE(container.read(appSettingProvider).autoCheckUpdate);
    EXPECT_EQ(presenter->alerts.back().release,
              (presentation::ReleaseNotes{"v2.0.1", found.at("body").get<std::string>()}))
        << "the dialog draws the release's own notes";
    EXPECT_EQ(presenter->alerts.back().buttons.front().text, "Cancel");

    outcome(action.offerUpdate(found, UserCheck::No))->get();
    // Declining an automatic offer switches the setting off, and the next line relies on that.
    EXPECT_FALSE(container.read(appSettingProvider).autoCheckUpdate);
    EXPECT_FALSE(outcome(action.checkUpdateAutomatically())->get()) << "off: not even asked";

    // Without a release there is nothing to offer, but a user who asked still gets an answer.
    outcome(action.offerUpdate(std::nullopt, UserCheck::Yes))->get();
    EXPECT_EQ(presenter->alerts.back().message, "The app is already up to date");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(downloadState()));
}

} // namespace
} // namespace providers
