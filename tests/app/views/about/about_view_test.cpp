#include "app/views/about/about_view.h"

#include "app/common/app_state.h"
#include "app/common/network/release_updater.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/global_state.h"
#include "app/providers/loading.h"
#include "app/providers/settings_holders.h"
#include "app/views/about/about_links.h"
#include "app/views/about/about_page_services.h"
#include "app/widgets/icons/app_images.h"
#include "tests/support/app/in_english.h"
#include "tests/support/app/shown_images.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/await_task.h"
#include "tests/support/http/local_http_server.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/page_tester.h"
#include "tests/support/providers/recording_presenter.h"

#include "reactive/container.h"
#include "toolkit/host/headless_view.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace views::about {
namespace {

using namespace std::chrono_literals;

// The about page of an English run with the run's global state, loading flags and settings,
// the real release check against a local server, and recorded dialogs, offers and links.
class AboutViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        models::PackageInfo build;
        build.version = "2.0.0";
        global.setPackageInfo(build);
        global.setContainer(container);
        dialogs.setPresenter(presenter);
        page.mount(std::make_shared<AboutView>(container));
    }

    // A release server whose latest release is v2.0.1, or that fails while releaseFails.
    bool serveReleases()
    {
        server.server.Get("/repos/me/app/releases/latest", [this](const httplib::Request&,
                                                                  httplib::Response& response) {
            ++checks;
            if (releaseFails)
                response.status = 500;
            else
                response.set_content(R"({"tag_name": "v2.0.1"})", "application/json");
        });
        server.start();
        return true;
    }
    [[nodiscard]] std::optional<test_support::ShownText> shown(const QString& text)
    {
        return page.find(text);
    }
    void tap(const QString& text)
    {
        const auto found = shown(text);
        ASSERT_TRUE(found) << "no " << text.toStdString();
        view.tap(found->bounds.center());
        view.pump();
    }
    // The icon tile sits 20 above the name and is 96 tall.
    void tapIcon()
    {
        const auto name = shown("Ombrel");
        ASSERT_TRUE(name);
        view.tap({name->bounds.center().x(), name->bounds.top() - 20 - 48});
        view.pump();
    }
    void tapIconTimes(int taps, std::chrono::milliseconds apart = 0ms)
    {
        for (int tap = 0; tap < taps; ++tap) {
            if (tap > 0)
                view.advance(apart);
            tapIcon();
        }
    }
    [[nodiscard]] bool developerMode()
    {
        return container.read(providers::appSettingProvider).developerMode;
    }
    [[nodiscard]] bool checking()
    {
        return container.read(providers::loadingProvider(models::LoadingTag::CheckUpdate));
    }

    // Tall enough to show the credits below the links.
    QSizeF size{1280, 1000};
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view{size};
    network_test::LocalHttpServer server;
    std::atomic<int> checks = 0;
    std::atomic<bool> releaseFails = false;
    bool serving = serveReleases();
    ::network::ReleaseUpdater releases{{QUrl(QString::fromStdString(server.url(""))),
                                        QUrl(QString::fromStdString(server.url(""))), "me/app"},
                                       "2.0.0",
                                       nullptr};
    presentation::Dialogs dialogs{*words};
    providers::GlobalState global{dialogs};
    std::shared_ptr<providers_test::RecordingPresenter> presenter =
        std::make_shared<providers_test::RecordingPresenter>();
    std::vector<std::optional<records::Json>> offered;
    std::vector<QUrl> opened;
    AboutPagePorts services{
        .global = global,
        .checkForUpdate = [this] { return releases.checkForUpdate(); },
        .handleUpdateResult = [this](std::optional<records::Json> release) -> QCoro::Task<void> {
            offered.push_back(std::move(release));
            co_return;
        },
        .openLink =
            [this](const QUrl& url) {
                opened.push_back(url);
                return true;
            }};
    reactive::Container container{
        [this] {
            auto overrides =
                providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
            overrides.push_back(aboutPageServicesProvider.overrideWithValue(&services));
            return overrides;
        }(),
        view.timers()};
    test_support::PageTester page{view, {.around = test_support::inEnglish(words)}};
};

TEST_F(AboutViewTest, ShowsTheBuildsVersionLicenceAndLinksWithoutTheirScheme)
{
    for (const QString& text :
         {QStringLiteral("v2.0.0"), licenseName(), QStringLiteral("Check for updates"),
          withoutScheme(projectAddress()), withoutScheme(coreAddress()),
          withoutScheme(channelAddress())})
        EXPECT_TRUE(shown(text)) << text.toStdString();
    EXPECT_EQ(withoutScheme("https://t.me/ombrel_app"), "t.me/ombrel_app");
}

TEST_F(AboutViewTest, ShowsTheApplicationIconAndEachContributorsAvatarFromTheAssets)
{
    const QImage frame = view.render();
    const std::vector<test_support::ShownImage> images = test_support::shownImages(view);
    enum class Where { Above, Before };
    const struct {
        widgets::AppImage image;
        QString text;
        Where where;
        QSizeF size;
    } cases[] = {
        {widgets::AppImage::AppIcon, "Ombrel", Where::Above, {68, 68}},
        {widgets::AppImage::InesOkaforAvatar, "Ines Okafor", Where::Before, {40, 40}},
        {widgets::AppImage::TomasVargaAvatar, "Tomas Varga", Where::Before, {40, 40}},
    };
    ASSERT_EQ(images.size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto found = std::ranges::find(images, widgets::appImageAsset(c.image),
                                             &test_support::ShownImage::asset);
        ASSERT_NE(found, images.end());
        EXPECT_EQ(found->bounds.size(), c.size);
        const auto text = shown(c.text);
        ASSERT_TRUE(text);
        if (c.where == Where::Above) {
            EXPECT_LT(found->bounds.bottom(), text->bounds.top());
        } else {
            EXPECT_LT(found->bounds.right(), text->bounds.left());
            EXPECT_LT(found->bounds.top(), text->bounds.center().y());
            EXPECT_GT(found->bounds.bottom(), text->bounds.center().y());
        }
        EXPECT_TRUE(test_support::showsTheAssetsPixels(frame, *found));
    }
}

TEST_F(AboutViewTest, FiveTapsEachWithinASecondTurnDeveloperModeOn)
{
    struct Case {
        const char* name;
        // Runs of taps, `apart` between taps and `pause` between runs.
        int runs;
        int taps;
        std::chrono::milliseconds apart;
        std::chrono::milliseconds pause;
        bool on;
        std::size_t banners;
    };
    const Case cases[] = {
        {"four, a pause of a second, four", 2, 4, 0ms, 1s, false, 0},
        {"five, 0.9 s apart", 1, 5, 900ms, 0ms, true, 1},
        {"ten quick ones trigger twice", 1, 10, 0ms, 0ms, true, 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        container.notifier(providers::appSettingProvider)
            ->update([](models::AppSettingProps props) {
                props.developerMode = false;
                return props;
            });
        presenter->banners.clear();
        page.pumpAndSettle();
        for (int run = 0; run < row.runs; ++run) {
            if (run > 0)
                view.advance(row.pause);
            tapIconTimes(row.taps, row.apart);
        }
        EXPECT_EQ(developerMode(), row.on);
        EXPECT_EQ(presenter->bannerTexts(),
                  std::vector<std::string>(row.banners, "Developer mode is enabled."));
        page.pumpAndSettle();
    }
}

TEST_F(AboutViewTest, TheTapCountingTimerIsGoneASecondAfterTheLastTap)
{
    tapIconTimes(3);
    view.advance(1s);
    EXPECT_TRUE(view.isIdle());
    tapIconTimes(4);
    EXPECT_FALSE(developerMode()) << "the pause started the count again";
}

TEST_F(AboutViewTest, QuickTapsOnCheckForUpdatesRunOneCheckAndHandItsAnswerOn)
{
    tap("Check for updates");
    tap("Check for updates");
    EXPECT_TRUE(checking());
    test_support::processUntil([this] {
        view.advance(100ms);
        return !offered.empty();
    });
    tap("Check for updates");
    EXPECT_EQ(checks, 1) << "the button is off while the check runs";
    ASSERT_EQ(offered.size(), 1u);
    ASSERT_TRUE(offered.front());
    EXPECT_EQ(offered.front()->at("tag_name"), "v2.0.1");

    page.pumpAndSettle();
    EXPECT_FALSE(checking());
    releaseFails = true;
    tap("Check for updates");
    test_support::processUntil([this] {
        view.advance(100ms);
        return !presenter->alerts.empty();
    });
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(presenter->alerts.front().title, "Check for updates");
    EXPECT_EQ(offered.size(), 1u) << "a failed check offers nothing";
    page.pumpAndSettle();
    EXPECT_FALSE(checking());
}

TEST_F(AboutViewTest, ALinkOpensOnlyAfterAYes)
{
    const std::optional<bool> answers[] = {false, std::nullopt, true};
    for (const std::optional<bool>& answer : answers) {
        presenter->alertAnswer = answer;
        tap("Project");
        page.pumpAndSettle();
    }
    ASSERT_EQ(presenter->alerts.size(), 3u);
    const presentation::AlertDialog& question = presenter->alerts.front();
    EXPECT_EQ(question.title, "External link");
    EXPECT_EQ(question.message, projectAddress().toStdString());
    EXPECT_EQ(question.buttons.back().text, "Go");
    EXPECT_EQ(opened, std::vector{QUrl(projectAddress())});
}

} // namespace
} // namespace views::about
