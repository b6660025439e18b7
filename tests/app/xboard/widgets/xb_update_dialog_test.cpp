/*
 * Runs the update dialog from offer to outcome against mirrors and an address echo on a loopback
 * server, with a fake download and a fake browser in place of the real ones. Provider overrides in
 * the fixture's container connect these parts, while the country lookup and the mirror probe are
 * the real classes, timed by the view's timers. Network answers arrive in real time, so tests wait
 * for a text to appear; delays of the dialog itself are stepped on the view's clock. A derived
 * fixture turns in-app updating off, which sends the same button to the browser.
 */
#include "app/xboard/widgets/xb_update_dialog.h"

#include "app/xboard/providers/xb_update_providers.h"
#include "app/xboard/services/release_http_client.h"
#include "app/xboard/services/update/update_sample_client.h"
#include "app/xboard/services/update/xb_update_region_lookup.h"
#include "app/xboard/services/update/xb_update_source_probe.h"
#include "app/xboard/widgets/xb_update_progress_bar.h"

#include "reactive/container.h"
#include "reactive/shared_completer.h"

#include "tests/app/xboard/shell/sheets/sheet_stage.h"
#include "tests/support/await_task.h"
#include "tests/support/http/local_http_server.h"

#include "toolkit/widgets/single_child_scroll_view.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using test_support::processUntil;

// Download mirrors and the address echo the country lookup reads, on loopback.
class ReleaseServer {
public:
    ReleaseServer()
    {
        // The three mirrors answer alike, so nothing in a test may depend on which one the probe
        // prefers.
        for (const char* path : {"/a.exe", "/b.exe", "/c.exe"})
            server.server.Get(path, [](const httplib::Request&, httplib::Response& response) {
                response.status = 206;
                // The explicit length of 4 keeps the zero byte, at which a plain C string would
                // end.
                response.set_content(std::string("MZ\x90\0", 4) + std::string(4000, 'x'),
                                     "application/octet-stream");
            });
        server.server.Get("/echo", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"ip":"203.0.113.7","country_code":"sg"})", "application/json");
        });
        // Answers only once the server goes.
        server.server.Get("/silent", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(m_mutex);
            // The flag is checked again after each wake, so a wake without cause does not let the
            // answer out early.
            m_release.wait(lock, [this] { return m_released; });
            response.set_content("{}", "application/json");
        });
        server.start();
    }
    ~ReleaseServer()
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_release.notify_all();
    }
    [[nodiscard]] std::string url(const char* path) const { return server.url(path); }

    network_test::LocalHttpServer server;

private:
    std::mutex m_mutex;
    std::condition_variable m_release;
    bool m_released = false;
};

// The download function the dialog calls: it keeps every request and ends when the test says.
struct FakeDownload {
    std::vector<XbInstallerDownload> requests;
    reactive::SharedCompleter<DownloadResult> outcome;

    // The completer is taken by value, so the coroutine keeps its own handle to the shared
    // outcome. A test can then put a new completer into `outcome` for the next download without
    // disturbing this one.
    static QCoro::Task<DownloadResult> await(reactive::SharedCompleter<DownloadResult> outcome)
    {
        const DownloadResult result = co_await outcome;
        co_return result;
    }
    [[nodiscard]] std::shared_ptr<const XbUpdateDownload> function()
    {
        // The returned function points back to this object, which must therefore outlive the
        // container that holds it. The request is recorded at the call itself, before anything is
        // awaited.
        return std::make_shared<const XbUpdateDownload>([this](XbInstallerDownload request) {
            requests.push_back(std::move(request));
            return await(outcome);
        });
    }
};

// The browser: refuses the first `refusals` addresses it is given, opens the rest.
struct FakeBrowser {
    int refusals = 0;
    std::vector<QUrl> asked;
    [[nodiscard]] presentation::LinkOpener opener()
    {
        return [this](const QUrl& url) {
            asked.push_back(url);
            // The address is counted before the comparison. With refusals = 2 the calls give 1 >
            // 2, 2 > 2 and 3 > 2, so the third is the first to open. The count runs over the whole
            // test, not per dialog.
            return static_cast<int>(asked.size()) > refusals;
        };
    }
};

class UpdateDialogTest : public ::testing::Test {
protected:
    explicit UpdateDialogTest(bool inApp = true) : m_inApp(inApp) {}

    // Builds a complete, optional offer, with one download entry for each path; tests change
    // single fields. The digest is only carried along, and one test compares it with what the
    // download request holds.
    [[nodiscard]] xboard::AppUpdateModel offer(std::vector<const char*> paths = {"/a.exe"}) const
    {
        xboard::AppUpdateModel update;
        update.versionCode = 43;
        update.versionName = "2.1.0";
        update.changelog = "修复连接问题";
        update.region = "overseas";
        update.sha256 = std::string(64, 'a');
        for (const char* path : paths)
            update.downloads.push_back({release.url(path), "overseas"});
        return update;
    }

    void open(xboard::AppUpdateModel update)
    {
        showXbUpdateDialog(*stage.page, container, std::move(update),
                           XbUpdateDialogHooks{.openLink = browser.opener()});
        stage.tester.pumpAndSettle();
    }
    [[nodiscard]] toolkit::NavigatorState* rootNavigator()
    {
        // The dialog lies on the root navigator, so closing it or sending it a back request has to
        // go there.
        return toolkit::Navigator::of(*stage.page, toolkit::NavigatorLookup::Root);
    }
    [[nodiscard]] bool isOpen() { return !stage.all<XbUpdateDialog>().empty(); }
    // Pumps frames while the mirrors and the echo answer, until the text is shown.
    void awaitText(const QString& text)
    {
        processUntil([&] {
            // Moves the view's clock by 0 ms. Waiting for real sockets therefore uses up none of
            // the time limits that the lookup and the probe keep on the view's timers.
            stage.view->advance(0ms);
            stage.view->pump();
            return stage.shows(text);
        });
    }
    void tap(const char* label) { ASSERT_TRUE(stage.tapText(QString::fromUtf8(label))) << label; }
    // Speaks for the latest download, so at least one request must have been made.
    void report(qint64 received, qint64 total)
    {
        download.requests.back().onProgress(received, total);
        stage.view->pump();
    }
    void finish(DownloadResult result)
    {
        download.outcome.complete(result);
        // Lets the dialog's code that waits for the outcome run before the frame is drawn; the
        // pump alone would draw the state from before the result.
        test_support::drainIdle({&stage.view->timers()});
        stage.view->pump();
    }

    ReleaseServer release;
    FakeDownload download;
    FakeBrowser browser;
    testing::SheetStage stage{QSizeF(1280, 720)};
    std::shared_ptr<BoundedHttpClient> echoClient = createReleaseHttpClient();
    // Declared ahead of `container`, whose initializer reads it; members are set up in the order
    // of their declaration.
    bool m_inApp;
    // Read each time a lookup is created, so a test can change it between two dialogs.
    const char* echoPath = "/echo";
    // The last member, so it is built after everything its overrides refer to and destroyed before
    // any of it.
    reactive::Container container{
        {xbUpdateDownloadProvider.overrideWithValue(download.function()),
         xbInAppUpdateSupportedProvider.overrideWithValue(m_inApp),
         xbUpdateRegionLookupFactoryProvider.overrideWithValue(
             std::make_shared<const XbUpdateRegionLookupFactory>([this] {
                 return std::make_unique<XbUpdateRegionLookup>(
                     echoClient, stage.view->timers(),
                     std::vector<XbExitIpSource>{
                         {QUrl(QString::fromStdString(release.url(echoPath))), "ip",
                          "country_code"}});
             })),
         xbUpdateSourceProbeFactoryProvider.overrideWithValue(
             std::make_shared<const XbUpdateSourceProbeFactory>([this] {
                 return std::make_unique<XbUpdateSourceProbe>(createUpdateSampleClient(),
                                                              stage.view->timers());
             }))},
        stage.view->timers()};
};

class BrowserOnlyUpdateDialogTest : public UpdateDialogTest {
protected:
    // The flag has to come in through the constructor, because the container fixes the override
    // while the fixture is being built.
    BrowserOnlyUpdateDialogTest() : UpdateDialogTest(false) {}
};

TEST_F(UpdateDialogTest, TheOfferPutsOffOnlyWhatIsNotForcedAndShowsNotesOnlyWhenThereAreAny)
{
    struct Case {
        const char* name;
        bool force;
        std::string changelog;
        bool closesOnBarrier;
    };
    for (const Case& row : {Case{"optional with notes", false, "修复连接问题", true},
                            Case{"forced without notes", true, "", false}}) {
        SCOPED_TRACE(row.name);
        xboard::AppUpdateModel update = offer();
        update.force = row.force;
        update.changelog = row.changelog;
        open(update);
        EXPECT_TRUE(stage.shows(QStringLiteral("2.1.0 可用")));
        EXPECT_TRUE(stage.shows(QStringLiteral("立即更新")));
        EXPECT_EQ(stage.shows(QStringLiteral("以后再说")), !row.force);
        EXPECT_EQ(stage.shows(QStringLiteral("此为重要更新，必须更新后使用")), row.force);
        // Both sides are true together: no notes, no scroll view.
        EXPECT_EQ(stage.all<toolkit::SingleChildScrollView>().empty(), row.changelog.empty())
            << "the notes box is the offer's only scrolling part";
        EXPECT_TRUE(stage.view->isIdle()) << "the offer at rest";

        // A point in the window's corner, outside the dialog, so the tap lands on the barrier.
        stage.view->tap({4, 4});
        stage.tester.pumpAndSettle();
        EXPECT_EQ(isOpen(), !row.closesOnBarrier);
        if (isOpen()) {
            rootNavigator()->handleBackRequest();
            stage.tester.pumpAndSettle();
            EXPECT_TRUE(isOpen()) << "back does not put off a forced update either";
            // pop() closes the dialog without asking it, unlike the back request above, and so
            // clears even a forced offer away.
            rootNavigator()->pop();
            stage.tester.pumpAndSettle();
        }
    }
}

TEST_F(UpdateDialogTest, ARecordWithoutAUsableAddressEndsInTheSameFailureOnBothPaths)
{
    xboard::AppUpdateModel update = offer({});
    // The record has an address, but with a scheme that neither path accepts. The dialog must fail
    // before it passes the address on, hence the empty lists of the browser and the download
    // below.
    update.downloads = {{"ftp://mirror.example/setup.exe", "overseas"}};
    open(update);
    tap("立即更新");
    awaitText(QStringLiteral("无法打开下载链接，请重试"));
    EXPECT_TRUE(stage.shows(QStringLiteral("重试")));
    tap("浏览器下载");
    awaitText(QStringLiteral("无法打开下载链接，请重试"));
    EXPECT_TRUE(browser.asked.empty());
    EXPECT_TRUE(download.requests.empty());
    stage.tester.pumpAndSettle();
    EXPECT_TRUE(stage.view->isIdle()) << "the failure at rest";
}

TEST_F(UpdateDialogTest, TheDownloadShowsItsProgressAtMostEveryTenthOfASecondAndClosesAfterStart)
{
    open(offer());
    tap("立即更新");
    awaitText(QStringLiteral("正在准备下载…"));
    ASSERT_EQ(download.requests.size(), 1u);
    EXPECT_EQ(download.requests[0].urls,
              std::vector<QUrl>{QUrl(QString::fromStdString(release.url("/a.exe")))});
    EXPECT_EQ(download.requests[0].sha256, std::string(64, 'a'));

    // An unknown total keeps the spinner, however much arrives.
    for (qint64 received : {1LL << 20, 2LL << 20}) {
        report(received, 0);
        // Longer than the tenth of a second between repaints, so an unchanged text is not just a
        // held-back one. It also leaves the next report free to show at once.
        stage.view->advance(150ms);
        EXPECT_TRUE(stage.shows(QStringLiteral("正在准备下载…")));
    }
    // 3 * 2^19 bytes are 1.5 MB and 3 * 2^20 are 3 MB, hence 50%.
    report(3 * (1LL << 19), 3LL << 20);
    EXPECT_TRUE(stage.shows(QStringLiteral("正在下载 · 1.5 / 3.0 MB")));
    EXPECT_TRUE(stage.shows(QStringLiteral("50%")));
    stage.view->advance(50ms);
    report(2LL << 20, 3LL << 20);
    EXPECT_TRUE(stage.shows(QStringLiteral("正在下载 · 1.5 / 3.0 MB"))) << "too soon to repaint";
    stage.view->advance(50ms);
    // The same numbers as 50 ms before, now 100 ms after the last repaint, so they are shown. 2 of
    // 3 MB is 66.67%, cut to 66%.
    report(2LL << 20, 3LL << 20);
    EXPECT_TRUE(stage.shows(QStringLiteral("正在下载 · 2.0 / 3.0 MB")));
    EXPECT_TRUE(stage.shows(QStringLiteral("66%")));

    stage.view->tap({4, 4});
    stage.view->pump();
    EXPECT_TRUE(isOpen()) << "the barrier waits for the download";
    finish(DownloadResult::success);
    // After a success the dialog stays for exactly 500 ms: still open at 499, closing with the
    // next one.
    stage.view->advance(499ms);
    EXPECT_TRUE(isOpen());
    stage.view->advance(1ms);
    stage.tester.pumpAndSettle();
    EXPECT_FALSE(isOpen());
}

TEST_F(UpdateDialogTest, ADownloadThatDidNotStartTheInstallerSaysWhyAndOffersBothWaysOn)
{
    struct Case {
        DownloadResult result;
        const char* text;
    };
    for (const Case& row :
         {Case{DownloadResult::busy, "更新正在进行，请先完成或关闭已打开的安装器"},
          Case{DownloadResult::networkError, "下载失败，网络异常"},
          Case{DownloadResult::digestMismatch, "安装包校验未通过，请使用浏览器下载"}}) {
        SCOPED_TRACE(row.text);
        // The completer from the row before is already done. Reused, it would end this download
        // before the preparing text could be checked.
        download.outcome = reactive::SharedCompleter<DownloadResult>();
        open(offer());
        tap("立即更新");
        awaitText(QStringLiteral("正在准备下载…"));
        finish(row.result);
        EXPECT_TRUE(stage.shows(QString::fromUtf8(row.text)));
        EXPECT_TRUE(stage.shows(QStringLiteral("浏览器下载")));
        EXPECT_TRUE(stage.shows(QStringLiteral("重试")));
        stage.view->tap({4, 4});
        stage.tester.pumpAndSettle();
        EXPECT_FALSE(isOpen()) << "a failure can be put off";
    }
}

TEST_F(UpdateDialogTest, ClosingTheDialogEndsTheDownloadAndTheMirrorChoice)
{
    open(offer());
    tap("立即更新");
    awaitText(QStringLiteral("正在准备下载…"));
    // Copied out before the dialog closes, so the token can still be asked afterwards.
    const std::optional<reactive::CancelToken> token = download.requests.back().cancelToken;
    ASSERT_TRUE(token);
    rootNavigator()->pop();
    stage.tester.pumpAndSettle();
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(token->isCancelled());
    EXPECT_EQ(token->reason(), "dialog dismissed");
    // The outcome arrives with the dialog already gone and must do no harm.
    finish(DownloadResult::networkError);

    // Closed while the country lookup waits: its time limit and the probe go with it.
    echoPath = "/silent";
    open(offer());
    tap("立即更新");
    // Closed without waiting for any text, while the echo is still silent. The count of requests
    // below stays at 1, so this second round never got as far as a download.
    rootNavigator()->pop();
    stage.tester.pumpAndSettle();
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(stage.view->isIdle()) << "no lookup or probe timer is left";
    EXPECT_EQ(download.requests.size(), 1u);
}

TEST_F(BrowserOnlyUpdateDialogTest, TheBrowserGetsTheNextMirrorWhenItRefusesOne)
{
    browser.refusals = 2;
    open(offer({"/a.exe", "/b.exe", "/c.exe"}));
    tap("立即更新");
    awaitText(QStringLiteral("已交给浏览器；若下载失败，可换一条线路"));
    stage.tester.pumpAndSettle();
    EXPECT_TRUE(download.requests.empty());
    ASSERT_EQ(browser.asked.size(), 3u);
    // Compares a set, since the order of the mirrors is left open. What counts is that a refused
    // address is not tried twice.
    EXPECT_EQ(std::set<QUrl>(browser.asked.begin(), browser.asked.end()).size(), 3u);
    EXPECT_TRUE(stage.shows(QStringLiteral("线路 3/3 · 127.0.0.1")));
    EXPECT_TRUE(stage.view->isIdle()) << "the browser phase at rest";

    // Three presses go round to the same mirror, each opening only its own.
    for (const char* line :
         {"线路 1/3 · 127.0.0.1", "线路 2/3 · 127.0.0.1", "线路 3/3 · 127.0.0.1"}) {
        tap("换下一条");
        EXPECT_TRUE(stage.shows(QString::fromUtf8(line)));
    }
    ASSERT_EQ(browser.asked.size(), 6u);
    EXPECT_EQ(browser.asked[5], browser.asked[2]);
    tap("重新打开");
    ASSERT_EQ(browser.asked.size(), 7u);
    EXPECT_EQ(browser.asked[6], browser.asked[2]);
}

TEST_F(BrowserOnlyUpdateDialogTest, OneMirrorCannotBeSwitchedAndARefusalCanBeRetried)
{
    browser.refusals = 1;
    open(offer());
    tap("立即更新");
    awaitText(QStringLiteral("未能打开浏览器，可重试或换线路"));
    EXPECT_TRUE(stage.shows(QStringLiteral("线路 1/1 · 127.0.0.1")));
    tap("换下一条");
    // With a single line the next one would be the same, so the press must not reach the browser
    // at all.
    EXPECT_EQ(browser.asked.size(), 1u) << "disabled with one mirror";
    tap("重新打开");
    // The second request is past the one refusal (2 > 1), so the text changes from failed to
    // handed over.
    EXPECT_EQ(browser.asked.size(), 2u);
    EXPECT_TRUE(stage.shows(QStringLiteral("已交给浏览器；若下载失败，可换一条线路")));
}

TEST(UpdateProgressPercent, TruncatesTheFraction)
{
    EXPECT_EQ(xbProgressPercent(0.379), QStringLiteral("37%"));
    // Rounding would give 100% here while bytes are still missing; cutting 99.9 down to 99 keeps
    // 100% for a finished download.
    EXPECT_EQ(xbProgressPercent(0.999), QStringLiteral("99%"));
    EXPECT_EQ(xbProgressPercent(1.0), QStringLiteral("100%"));
}

} // namespace
} // namespace xbpanel
