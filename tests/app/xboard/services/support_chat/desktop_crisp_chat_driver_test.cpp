/*
 * Exercises the desktop chat driver with fake web views that answer its page probes from a script,
 * while preferences and page files are real and live in a temporary folder. The driver asks the
 * factory for a window, launches a local HTML page in it and polls that page until it reports
 * being loaded. Reset state passes between windows through a stored preference that is written
 * into the next page. The tests read the generated page, the stored flag and the window's fate to
 * confirm this.
 */
#include "app/xboard/services/support_chat/desktop_crisp_chat_driver.h"

#include "app/settings/preference_cache.h"
#include "tests/support/await_task.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;
using test_support::waitUntil;

// A web view that answers the chat page's probes as a script says.
class ScriptedWebView final : public CrispWebViewWindow {
public:
    // Number of bootstrap probes answered with nothing before the page says it is loaded; a huge
    // value stands for a page that does not load.
    int pollsBeforeBootstrap = 2;
    QString sessionId = "session-9";
    QUrl launched;
    bool closeCalled = false;
    std::function<bool(const QString&)> navigation;
    std::function<void()> closedHandler;

    std::uintptr_t nativeHandle() const override { return 77; }
    // Tells the driver's scripts apart by a piece of their text: the bootstrap probe, the session
    // probe, and anything else, which gets "ok". Changing those names in the driver's scripts
    // means changing them here too.
    QCoro::Task<QString> evaluate(QString script) override
    {
        if (script.contains("__xbCrispBootstrap?"))
            co_return pollsBeforeBootstrap-- > 0 ? QString() : QStringLiteral("loaded");
        if (script.contains("__xb_load_failed__"))
            co_return sessionId;
        co_return QStringLiteral("ok");
    }
    QCoro::Task<void> launch(QUrl page) override
    {
        launched = page;
        co_return;
    }
    QCoro::Task<void> reload() override { co_return; }
    QCoro::Task<void> close() override
    {
        closeCalled = true;
        // Reports the closing from within close itself, so the driver must have registered its
        // handler by then; calling an empty std::function would throw.
        closedHandler();
        co_return;
    }
    void setNavigationFilter(std::function<bool(const QString&)> allow) override
    {
        navigation = std::move(allow);
    }
    void onLoadError(std::function<void()>) override {}
    void onClosed(std::function<void()> handler) override { closedHandler = std::move(handler); }
};

class ScriptedWebViews final : public CrispWebViewFactory {
public:
    bool available = true;
    // Copied into a view when it is created, so a change affects later windows and not those
    // already made.
    int pollsBeforeBootstrap = 2;
    // Shared with the driver, which lets a test inspect a window after the driver has closed it
    // and let go of it.
    std::vector<std::shared_ptr<ScriptedWebView>> made;
    std::vector<CrispWindowConfig> configs;

    QCoro::Task<bool> isAvailable() override { co_return available; }
    QCoro::Task<std::shared_ptr<CrispWebViewWindow>> create(CrispWindowConfig config) override
    {
        configs.push_back(config);
        auto view = std::make_shared<ScriptedWebView>();
        view->pollsBeforeBootstrap = pollsBeforeBootstrap;
        made.push_back(view);
        co_return view;
    }
};

class DesktopChatDriverTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the store, the cached pages and the driver below all
    // use paths inside this folder or refer to fields that do.
    QTemporaryDir folder;
    settings::AtomicFilePreferencesStore store{folder.filePath("preferences.json")};
    settings::PreferenceCache preferences{store, store.getAll().result()};
    reactive::VirtualTimerService timers;
    ScriptedWebViews views;
    std::vector<QUrl> openedOutside;
    DesktopCrispChatDriver driver{
        {.windows = views,
         .timers = timers,
         .preferences = preferences,
         .focusWindow = [](std::uintptr_t) -> QCoro::Task<void> { co_return; },
         .openExternal = [this](const QUrl& url) -> QCoro::Task<bool> {
             openedOutside.push_back(url);
             co_return true;
         },
         .cacheDirectory = folder.filePath("cache")}};

    template <typename T>
    T run(QCoro::Task<T> task)
    {
        // Runs a task to its end within 300 steps of 50 ms, which is 15 s of virtual time; the
        // startup timeout has to fall inside that.
        auto pending = test_support::start(std::move(task));
        for (int step = 0; step < 300 && !pending->done; ++step) {
            // The condition is never true, so this simply gives the task up to 1 ms of real time
            // before the virtual clock moves.
            waitUntil([] { return false; }, 1ms);
            if (!pending->done)
                timers.advance(50ms);
        }
        EXPECT_TRUE(pending->done);
        return pending->get();
    }
    std::optional<CrispChatFailure> failureOf(QCoro::Task<void> task)
    {
        // Turns the outcome into a value to compare: nullopt for success, the kind for a chat
        // failure. Other exceptions pass through and fail the test.
        try {
            run(std::move(task));
        } catch (const CrispChatException& error) {
            return error.kind();
        }
        return std::nullopt;
    }
};

TEST_F(DesktopChatDriverTest, OpensAWindowWithItsOwnProfileAndWaitsForThePage)
{
    EXPECT_EQ(failureOf(driver.open("site-1")), std::nullopt);
    ASSERT_EQ(views.made.size(), 1u);
    EXPECT_TRUE(views.configs.front().userDataFolder.startsWith(folder.filePath("cache/crisp/")));
    EXPECT_TRUE(views.configs.front().userDataFolder.endsWith("/webview2"));
    // The page is launched from a local file, so its content can be read back to see the website
    // id and the reset flag that the driver wrote into it.
    QFile page(views.made.front()->launched.toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(html.contains("\"site-1\"") && html.contains("var resetPending=false"));
    EXPECT_EQ(run(driver.readSessionId()), "session-9");

    EXPECT_EQ(failureOf(driver.setSessionData("Email", "a@b.c")), std::nullopt);
    EXPECT_EQ(failureOf(driver.showChat()), std::nullopt);

    // Links: the browser for the web, nothing for other schemes, the page itself stays.
    const auto& allow = views.made.front()->navigation;
    EXPECT_FALSE(allow("https://example.com/help"));
    EXPECT_FALSE(allow("javascript:alert(1)"));
    EXPECT_FALSE(allow("file:///etc/passwd"));
    // A changed fragment is still the same page, so it must not be treated as a link to the
    // outside.
    EXPECT_TRUE(allow(views.made.front()->launched.toString() + "#other"));
    // The filter answers at once but the browser is opened by a coroutine, so the record may
    // arrive later. The list must then hold the https link alone.
    ASSERT_TRUE(waitUntil([&] { return !openedOutside.empty(); }));
    EXPECT_EQ(openedOutside, std::vector<QUrl>{QUrl("https://example.com/help")});
}

TEST_F(DesktopChatDriverTest, AResetIsStoredAndTheNextPageDropsTheOldSession)
{
    EXPECT_EQ(failureOf(driver.open("site-1")), std::nullopt);
    EXPECT_EQ(failureOf(driver.reset("site-1")), std::nullopt);
    EXPECT_TRUE(views.made.front()->closeCalled);
    // The flag is kept per website id in the preferences, so the wish to drop the session outlives
    // the closed window.
    EXPECT_EQ(preferences.getBool("xb_crisp_desktop_reset_site-1"), true);

    EXPECT_EQ(failureOf(driver.open("site-1")), std::nullopt);
    QFile page(views.made.back()->launched.toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("var resetPending=true"));
    EXPECT_EQ(run(driver.readSessionId()), "session-9");
    // Checked after the session id has been read: until the new page has a session the reset is
    // not done, and the flag is then removed so that later pages keep theirs.
    EXPECT_FALSE(preferences.containsKey("xb_crisp_desktop_reset_site-1"));
}

TEST_F(DesktopChatDriverTest, AMissingRuntimeOrAPageThatNeverLoadsFails)
{
    views.available = false;
    EXPECT_EQ(failureOf(driver.open("site-1")), CrispChatFailure::webView2Unavailable);
    EXPECT_TRUE(views.made.empty());

    views.available = true;
    // Far more probes than can happen in the 300 steps of run, so the driver's own time limit has
    // to end the wait.
    views.pollsBeforeBootstrap = 1'000'000;
    EXPECT_EQ(failureOf(driver.open("site-1")), CrispChatFailure::startupTimeout);
    ASSERT_EQ(views.made.size(), 1u);
    EXPECT_TRUE(views.made.front()->closeCalled);
    // A failed start must leave nothing behind: the window is closed, the page's folder is deleted
    // and no window is counted as live.
    EXPECT_FALSE(
        QDir(views.made.front()->launched.adjusted(QUrl::RemoveFilename).toLocalFile()).exists());
    EXPECT_EQ(driver.liveWindows(), 0u);
}

} // namespace
} // namespace xbpanel
