#include "app/pages/editor/preview_profile_view.h"

#include "app/common/network/request.h"
#include "app/core/native/rope_bridge.h"
#include "app/models/record/yaml_reader.h"
#include "app/profile_build/profile_files.h"
#include "app/profile_build/subscription_downloader.h"
#include "app/providers/actions/profile_files_port.h"
#include "app/providers/actions/rule_sets_port.h"
#include "app/providers/actions/setup_action.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/profiles_provider.h"
#include "app/settings/app_path.h"
#include "tests/app/pages/editor/editor_page_stage.h"
#include "tests/support/await_task.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/providers/recording_ports.h"
#include "tests/support/test_files.h"

#include "app/common/debouncer.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace editor_page {
namespace {

using core::CoreMethod;

constexpr std::int64_t kUrlProfile = 2;
constexpr std::int64_t kCustomProfile = 3;

const QByteArray kServedConfiguration = "mixed-port: 7890\n"
                                        "proxies:\n"
                                        "  - {name: hk, type: ss, server: 127.0.0.1, port: 1}\n"
                                        "rules:\n"
                                        "  - MATCH,hk\n";

// Every stored file is taken, as the core's check of a good one does.
class AcceptingFiles final : public providers::ProfileFilesPort {
public:
    QCoro::Task<std::optional<std::string>> resolveProfileFile(QString, std::string) override
    {
        co_return std::nullopt;
    }
};

// Passes every call on to the stand-in core and counts the profile builds it asks for.
class CountingCore final : public core::CoreHandlerInterface {
public:
    // Keeps only a reference, so the wrapped core has to outlive this object.
    explicit CountingCore(core::CoreHandlerInterface& core) : m_core(core) {}

    QCoro::Task<records::Json> invoke(CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds> timeout) override
    {
        // Counted before the call is passed on, so a build that fails counts too.
        if (method == CoreMethod::ProfileBuild)
            ++builds;
        return m_core.invoke(method, std::move(arguments), timeout);
    }
    QCoro::Task<core::CoreLifecycleResult> start() override { return m_core.start(); }
    QCoro::Task<core::CoreLifecycleResult> restart() override { return m_core.restart(); }

    int builds = 0;

private:
    core::CoreHandlerInterface& m_core;
};

// A subscription on loopback, serving its configuration from the moment it exists.
class ServedSubscription {
public:
    ServedSubscription()
    {
        // The route is registered before the server starts, so the first request already finds it.
        m_server.server.Get("/office", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(kServedConfiguration.toStdString(), "text/yaml");
        });
        m_server.start();
    }
    [[nodiscard]] std::string url() const { return m_server.url("/office"); }

private:
    network_test::LocalHttpServer m_server;
};

// The preview of the editor page over the real setup action: the stand-in core, whose home is
// the program's data folder, and a subscription served on loopback that the URL profile was
// updated from.
class PreviewStandin {
public:
    // The stage's overrides take the address of the counting core and build the profiles from the
    // served URL, so both members must exist before the stage does.
    explicit PreviewStandin(const QStringList& faults = {})
        : standin(faults), stage(&testing::readyLibrary(), testing::kEditorStageSize,
                                 {providers::coreHandlerProvider.overrideWithValue(&counted),
                                  providers::profilesProvider.overrideWithValue(profiles())})
    {
        global.setPackageInfo({.version = "1.4.0"});
        global.setContainer(stage.container);
        (void)test_support::resultOf(profile_build::profile_files::updateFromUrl(
            profiles().front(), network::subscriptionDownloader(request),
            [](QString, std::string) -> QCoro::Task<std::optional<std::string>> {
                // No message means the downloaded configuration is accepted.
                co_return std::nullopt;
            },
            paths.profilePath(kUrlProfile)));
    }

    // The order matters: the constructor updates the first entry and open() picks by position.
    // Each call builds fresh profiles. The custom one gets no URL, and nothing is downloaded for
    // it.
    [[nodiscard]] std::vector<models::Profile> profiles() const
    {
        models::Profile url = models::Profile::create(kUrlProfile, "Office", served.url());
        models::Profile custom = models::Profile::create(kCustomProfile, "Mine");
        custom.type = models::ProfileType::Custom;
        return {url, custom};
    }

    // Opens the preview of the profile and waits until its document is shown.
    void open(std::int64_t id)
    {
        // Any id other than the URL profile's selects the custom one.
        const models::Profile profile = profiles()[id == kUrlProfile ? 0 : 1];
        stage.pushPage([this, profile]() -> toolkit::ComponentPtr {
            return std::make_shared<PreviewProfileView>(
                stage.container, profile,
                [this](std::int64_t which) { return setup.previewProfileYaml(which); });
        });
        // The build answers asynchronously, so frames are advanced until the page has its editing
        // controller.
        test_support::processUntil([this] {
            stage.advance(std::chrono::milliseconds(16));
            return stage.editing() != nullptr;
        });
    }
    // Valid only after open() has returned; before that there may be no editing controller to read
    // from.
    [[nodiscard]] QString shownText() { return stage.editing()->document().buffer().text(); }

    // The members below are declared in the order they depend on each other: the counting core
    // wraps this one's handler, the paths use its home, and the setup action at the end draws on
    // most of the others. Destruction runs backwards, so the setup action goes first, while what
    // it was given still exists. Keep the order when adding members.
    core_test::StandinCore standin;
    CountingCore counted{standin.handler};
    ServedSubscription served;
    network::Request request{{.proxyState = {},
                              .userAgent = [] { return std::string("Pelaxon/1.0"); },
                              .silence = std::chrono::seconds(20)}};
    QTemporaryDir cache;
    settings::AppPath paths{[this] {
        settings::PlatformFolders folders;
        folders.applicationSupport = [home = standin.home.path()] { return std::optional(home); };
        folders.applicationCache = [path = cache.path()] { return std::optional(path); };
        return folders;
    }()};
    testing::EditorStage stage;
    providers::GlobalState global{stage.dialogs};
    common::Debouncer debouncer{stage.view.timers()};
    providers_test::RecordingProxies proxies;
    AcceptingFiles files;
    providers::UnpreparedRuleSets ruleSets;
    providers::SetupAction setup{
        stage.container, debouncer, global,
        providers::SetupActionPorts{
            paths,
            proxies,
            files,
            ruleSets,
            []() -> QCoro::Task<core::AuthorizeCode> { co_return core::AuthorizeCode::None; },
            []() -> QCoro::Task<bool> { co_return true; },
            network::subscriptionDownloader(request),
            [](const models::Profile&) {},
            {},
            [](std::optional<std::int64_t> id)
                -> QCoro::Task<std::shared_ptr<const models::SetupState>> {
                // The state is made up from the id alone: 2 gives a URL profile, while 3 or no id
                // gives a custom one.
                models::SetupState state;
                state.profileId = id;
                state.profileType =
                    id == kUrlProfile ? models::ProfileType::Url : models::ProfileType::Custom;
                co_return std::make_shared<const models::SetupState>(std::move(state));
            }}};
};

TEST(PreviewStandin, AServedProfileShowsWhatTheCoreBuiltAndNoSpillFileIsLeft)
{
    PreviewStandin preview;
    preview.open(kUrlProfile);

    // Exactly one: opening the preview must not build twice.
    EXPECT_EQ(preview.counted.builds, 1);
    const QString shown = preview.shownText();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_FALSE(shown.startsWith(preview.standin.home.path())) << "the text, not its file";
    // The text is parsed and single values are compared, so the core's layout and any keys it adds
    // do not matter.
    const records::Json built = records::readYaml(shown.toStdString());
    EXPECT_EQ(built["mixed-port"], 7890);
    EXPECT_EQ(built["proxies"][0]["name"], "hk");
    EXPECT_EQ(built["rules"][0], "MATCH,hk");
    // The core may hand a result over as a file; by the time the text is shown, none may remain in
    // this folder.
    EXPECT_TRUE(QDir(preview.standin.spillDir()).isEmpty());
    EXPECT_TRUE(preview.stage.presenter->bannerTexts().empty());
}

// No file was downloaded for the custom profile. Its preview comes from the program's own code, so
// the core's build count stays at zero, and the text must still parse as a mapping.
TEST(PreviewStandin, AProfileWithoutABaseIsBuiltHereWithoutTheCore)
{
    PreviewStandin preview;
    preview.open(kCustomProfile);

    EXPECT_EQ(preview.counted.builds, 0);
    EXPECT_FALSE(preview.shownText().isEmpty());
    EXPECT_TRUE(records::readYaml(preview.shownText().toStdString()).is_object());
    EXPECT_TRUE(preview.stage.presenter->bannerTexts().empty());
}

TEST(PreviewStandin, ASpillFileOutsideTheSpillFolderLeavesAnEmptyDocumentAndABanner)
{
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("built.yaml");
    // The file exists and has content, so an empty document below cannot be explained by a missing
    // or empty file.
    test_support::writeFile(outside, "secret: true\n");
    PreviewStandin preview(
        {QStringLiteral("OMBREL_STANDIN_RESULT=profile.build=\"%1\"").arg(outside)});
    preview.open(kUrlProfile);

    EXPECT_TRUE(preview.stage.pageShown());
    // The refused build still opens the page, with an empty document; the reason appears in the
    // one error banner, which names the path.
    EXPECT_EQ(preview.stage.editing()->document().length(), 0u);
    ASSERT_EQ(preview.stage.presenter->banners.size(), 1u);
    const presentation::Banner& banner = preview.stage.presenter->banners[0];
    EXPECT_EQ(banner.level, presentation::BannerLevel::Error);
    EXPECT_EQ(banner.message,
              "Core wrote a file outside its spill directory: " + outside.toStdString());
    // It is not cleared away either, unlike the results inside the spill folder.
    EXPECT_TRUE(QFileInfo::exists(outside)) << "a file outside the folder is never read";
}

} // namespace
} // namespace editor_page
