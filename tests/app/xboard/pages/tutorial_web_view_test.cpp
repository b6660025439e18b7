/*
 * Drives TutorialWebView, alone and inside TutorialDetailPage, against a scripted web-view
 * platform instead of a browser engine. The reader asks the scripted factory for a runtime
 * version, then for an environment on a folder, then for a view; the spec it hands over last stays
 * in `latest`, and the tests fire its events to play the platform's part. Handlers the reader
 * registers land in the view made for that spec, so a test can call them as the document's script
 * would. Opened links, copied texts and requested guides end up in vectors of the fixture. The
 * reader's time limits run out when a test advances the view's clock, and what finishes
 * asynchronously is awaited with waitFor().
 */
#include "app/xboard/pages/tutorials/tutorial_web_view.h"

#include "app/xboard/pages/tutorials/tutorial_detail_page.h"
#include "app/xboard/widgets/xb_html_view.h"
#include "app/xboard/widgets/xb_spinner.h"

#include "lumiq_ui/indicators/linear_progress.h"

#include "tests/app/xboard/pages/panel_page_fixture.h"

#include "reactive/shared_completer.h"
#include "reactive/spawn.h"

#include "toolkit/widgets/text_components.h"

#include <QDir>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

namespace xbpanel {
namespace {

using xboard::testing::Script;
using xboard::testing::TestPanel;

// Serves both to script the panel's answer and to count fetches, so the two cannot drift apart.
constexpr char kGuideFetchRoute[] = "GET /api/v1/user/knowledge/fetch";
// Stands in the tree where the web view would be. Finding this text means the preparation got as
// far as webView() and that no error message has replaced it.
constexpr char kShownWebView[] = "scripted web view";

// Counts calls of dispose(), not destructions: an environment that is merely dropped leaves the
// counter as it was, so the tests notice a missing dispose(). The counter belongs to the factory,
// which has to outlive the environment.
class ScriptedEnvironment final : public TutorialWebEnvironment {
public:
    explicit ScriptedEnvironment(int* disposals) : m_disposals(disposals) {}
    QCoro::Task<void> dispose() override
    {
        // Nothing suspends before this, so the count is already up when the call returns its task.
        ++*m_disposals;
        co_return;
    }

private:
    int* m_disposals;
};

// Plays the document's side of the bridge: the reader registers its handlers here and the tests
// look them up by name. Registering a name again replaces the earlier handler.
class ScriptedWebView final : public TutorialWebViewController {
public:
    void addHostHandler(QString name, TutorialHostHandler handler) override
    {
        handlers[name] = std::move(handler);
    }
    std::map<QString, TutorialHostHandler> handlers;
};

// A web-view platform whose runtime and environments answer at once or when released, and
// whose views only record what the reader gave them; the test plays the page's part.
class ScriptedWebViews final : public TutorialWebViewFactory {
public:
    void silenceDebugLogging() override { ++silenced; }
    QCoro::Task<std::optional<QString>> runtimeVersion() override
    {
        // Counted before the hold, so a test that sees 1 knows the query is under way even though
        // no answer has come.
        ++runtimeQueries;
        if (holdRuntime) {
            // Copies of a completer share one completion: completing the member releases the
            // coroutine that waits on this local copy.
            const reactive::SharedCompleter<void> held = runtimeReleased;
            co_await held;
        }
        // A copy: the task takes what it returns.
        std::optional<QString> answer = version;
        co_return answer;
    }
    QCoro::Task<std::shared_ptr<TutorialWebEnvironment>>
    createEnvironment(QString userDataFolder) override
    {
        // Recorded before the hold as well, so a test can name the folder of an attempt whose
        // environment is still outstanding.
        folders.push_back(userDataFolder);
        if (holdEnvironments) {
            // A completer for this call alone, so that the tests can release one attempt and leave
            // another waiting.
            reactive::SharedCompleter<void> held;
            environmentsHeld.push_back(held);
            co_await held;
        }
        co_return std::make_shared<ScriptedEnvironment>(&disposals);
    }
    toolkit::ComponentPtr webView(TutorialWebViewSpec spec) override
    {
        // A rebuild with a known key finds its view again and does not report `created` a second
        // time; a new key makes a new view. The map keeps its elements in place, so the reference
        // passed to `created` stays valid when more views are added.
        auto [view, made] = views.try_emplace(spec.key);
        if (made)
            spec.events.created(view->second);
        // Moved last, because the key and the `created` callback are read from the spec above.
        latest = std::move(spec);
        return std::make_shared<toolkit::Text>(QString::fromLatin1(kShownWebView));
    }

    // Throws from at() while no view has been made, which is why the tests assert webViewShown()
    // first.
    [[nodiscard]] ScriptedWebView& shown() { return views.at(latest.key); }

    // None: the runtime cannot be asked.
    std::optional<QString> version = QStringLiteral("120.0.2210.91");
    // Read once, when the query starts. Clearing it later does not free a query that already
    // waits; that takes runtimeReleased.
    bool holdRuntime = false;
    reactive::SharedCompleter<void> runtimeReleased;
    bool holdEnvironments = false;
    // In order of the calls. With holdEnvironments set from the start, entry i belongs to the same
    // attempt as folders[i].
    std::vector<reactive::SharedCompleter<void>> environmentsHeld;
    int silenced = 0;
    int runtimeQueries = 0;
    int disposals = 0;
    std::vector<QString> folders;
    // Entries are not removed when a view leaves the tree, so the size tells how many different
    // keys have been shown so far.
    std::map<long long, ScriptedWebView> views;
    // Overwritten by the next webView() call. A test that wants to speak for an earlier view has
    // to copy its events or handlers beforehand.
    TutorialWebViewSpec latest;
};

// Drops a link's answer to get the void task that is spawned. Taking the link by value keeps it
// alive in this coroutine's frame until it has finished.
QCoro::Task<void> followed(QCoro::Task<bool> link)
{
    (void)co_await link;
}

// Holds what the reader is given and what it did with it. showReader() copies `ports` as they are
// at that moment, so a test that swaps `webViews` must also set ports.webViews before it shows the
// reader.
class TutorialWebViewTest : public testing::PanelPageFixture {
protected:
    void SetUp() override
    {
        PanelPageFixture::SetUp();
        ports.webViews = webViews;
        ports.cacheDirectory = cache.path();
        ports.openLink = [this](const QUrl& url) {
            opened.push_back(url);
            // Answers as a system that took the link; the reader's own answer to the document can
            // build on it.
            return true;
        };
        ports.writeClipboard = [this](const std::string& text) { copied.push_back(text); };
    }

    void showReader(QString html = QStringLiteral("<p>第一步</p>"))
    {
        TutorialWebView::Options options;
        options.html = std::move(html);
        options.baseUri = QUrl(QStringLiteral("https://site.example.com/"));
        options.documentUrl = TutorialWebView::documentUrlOf(options.baseUri, 4);
        options.onOpenTutorial = [this](long long id) -> QCoro::Task<void> {
            guides.push_back(id);
            co_return;
        };
        options.ports = ports;
        // The builder captures the options by value, since the local ones are gone once this
        // function returns.
        show([options](reactive::Container&) -> toolkit::ComponentPtr {
            return std::make_shared<TutorialWebView>(options);
        });
    }
    [[nodiscard]] bool webViewShown() { return waitForText(QString::fromLatin1(kShownWebView)); }
    // Calls a registered handler the way the document would and runs its task to the answer. A
    // name the reader has not registered throws from at().
    [[nodiscard]] bool host(const char* handler, QVariantList arguments)
    {
        return test_support::resultOf(
            webViews->shown().handlers.at(QString::fromLatin1(handler))(std::move(arguments)));
    }
    [[nodiscard]] TutorialWebVerdict navigate(QString url, bool mainFrame = true)
    {
        return test_support::resultOf(
            webViews->latest.events.navigationRequested({std::move(url), mainFrame}));
    }
    // Pumps after the line, so that the caller sees its effect on the tree.
    void pageSays(const QString& line)
    {
        webViews->latest.events.consoleMessage(line);
        view->pump();
    }
    [[nodiscard]] bool progressBarShown()
    {
        return boxOf<lumiq::LinearProgressIndicator>(
                   [](const lumiq::LinearProgressIndicator&) { return true; })
            .has_value();
    }
    // Looks at the disk and not at the factory's record, so it tells which folders are left. It is
    // empty both when the folders were deleted and when their parent was never made.
    [[nodiscard]] QStringList readerFolders() const
    {
        return QDir(cache.filePath(QStringLiteral("tutorial/webview2")))
            .entryList({QStringLiteral("reader-*")}, QDir::Dirs | QDir::Hidden);
    }

    QTemporaryDir cache;
    std::shared_ptr<ScriptedWebViews> webViews = std::make_shared<ScriptedWebViews>();
    TutorialReaderPorts ports;
    std::vector<QUrl> opened;
    std::vector<std::string> copied;
    std::vector<long long> guides;
};

// Follows one successful reader from preparation to removal: what the spec carries, what ends the
// loading, and what is cleaned up.
TEST_F(TutorialWebViewTest, LoadsTheDocumentIsolatedInAFolderThatHasTakenAWrite)
{
    showReader();
    ASSERT_TRUE(webViewShown());
    EXPECT_EQ(webViews->silenced, 1);
    const TutorialWebViewSpec& spec = webViews->latest;
    EXPECT_EQ(spec.initialHtml, QStringLiteral("<p>第一步</p>"));
    // The reader was given the site's address, yet the document is loaded with a blank base, so a
    // relative address in it does not resolve to the site.
    EXPECT_EQ(spec.baseUrl, QUrl(QStringLiteral("about:blank")));
    EXPECT_EQ(spec.encoding, QStringLiteral("utf-8"));
    EXPECT_EQ(spec.mimeType, QStringLiteral("text/html"));
    EXPECT_TRUE(spec.incognito);
    ASSERT_EQ(webViews->folders.size(), 1u);
    // Compares the disk with the factory's record: exactly one folder exists, and it is the one
    // the environment was asked to use.
    EXPECT_EQ(readerFolders(), QStringList{QFileInfo(webViews->folders[0]).fileName()});
    // Hidden entries count here, so a forgotten dot file from the write check would fail the test
    // too.
    EXPECT_TRUE(
        QDir(webViews->folders[0]).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        << "the write check leaves nothing behind";

    EXPECT_TRUE(progressBarShown());
    // A progress report alone does not end the loading: at 40 the bar still stands, and it goes
    // with the ready line below.
    webViews->latest.events.progressChanged(40);
    view->pump();
    EXPECT_TRUE(progressBarShown());
    pageSays(QString::fromLatin1(TutorialWebView::kReadyLine));
    EXPECT_FALSE(progressBarShown()) << "the ready line ends the loading";
    // Runs the clock over the whole load limit. Were the timer still running after the ready line,
    // the timeout message would now replace the view.
    view->advance(TutorialWebView::kLoadWait);
    view->pump();
    EXPECT_TRUE(shows(QString::fromLatin1(kShownWebView))) << "a loaded guide never times out";
    tester->pumpAndSettle();
    EXPECT_TRUE(view->isIdle());

    // Swapping the content for an empty box takes the reader out of the tree.
    view->setContent(toolkit::ConstrainedBox::sized(0, 0));
    view->pump();
    EXPECT_TRUE(waitFor([&] { return webViews->disposals == 1 && readerFolders().isEmpty(); }))
        << "removal disposes the environment and deletes its folder";
}

// Covers the ways a link can go. A guide of the site opens inside the app, other links that are
// accepted go to openLink, and a refused one is answered with false and reaches neither.
TEST_F(TutorialWebViewTest, TheDocumentsLinksAndCopiesGoThroughOnePolicy)
{
    showReader();
    ASSERT_TRUE(webViewShown());
    struct Case {
        const char* name;
        QVariantList arguments;
        bool answer;
        std::vector<long long> guides;
        std::vector<QUrl> opened;
    };
    const QUrl mail(QStringLiteral("mailto:help@example.com"));
    // Has the form of a guide link, but 0 is not taken as a guide's id, so it is opened like an
    // ordinary page and still answered with true.
    const QUrl zero(QStringLiteral("https://site.example.com/#/docs/0"));
    const QUrl pricing(QStringLiteral("https://site.example.com/pricing"));
    // The last two rows check the shape of the call and not the link: the handler wants exactly
    // one argument and it must be text, so 42 is refused, and so is a guide link followed by a
    // second text.
    const Case cases[] = {
        {"a guide of the site",
         {QStringLiteral("https://site.example.com/#/docs/5")},
         true,
         {5},
         {}},
        {"guide 0", {zero.toString()}, true, {}, {zero}},
        {"another path of the site", {pricing.toString()}, true, {}, {pricing}},
        {"mail", {mail.toString()}, true, {}, {mail}},
        {"user information",
         {QStringLiteral("https://user@site.example.com/#/docs/5")},
         false,
         {},
         {}},
        {"a script", {QStringLiteral("javascript:alert(1)")}, false, {}, {}},
        {"a bare anchor", {QStringLiteral("#")}, false, {}, {}},
        {"no text", {42}, false, {}, {}},
        {"two texts", {QStringLiteral("#/docs/5"), QStringLiteral("x")}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are compared whole, so leftovers of the previous row would make this one
        // fail.
        guides.clear();
        opened.clear();
        EXPECT_EQ(host("tutorialLink", c.arguments), c.answer);
        EXPECT_EQ(guides, c.guides);
        EXPECT_EQ(opened, c.opened);
    }

    EXPECT_TRUE(host("tutorialCopy", {QStringLiteral("ABC-123")}));
    EXPECT_FALSE(host("tutorialCopy", {7}));
    // Also proves that the refused 7 did not reach the clipboard, as a second entry would break
    // the comparison.
    EXPECT_EQ(copied, std::vector<std::string>{"ABC-123"});
}

TEST_F(TutorialWebViewTest,
       NavigationNeverLeavesTheDocumentAndWindowsDownloadsAndPermissionsAreRefused)
{
    showReader();
    ASSERT_TRUE(webViewShown());
    const QString away = QStringLiteral("https://site.example.com/pricing");
    struct Case {
        const char* name;
        QString url;
        bool mainFrame;
        TutorialWebVerdict verdict;
        std::size_t opened;
    };
    // Refusing and opening are separate results: a refused address of the main frame is handed to
    // the browser (one entry in `opened`), while the same address in a sub-frame is refused and
    // goes nowhere. The empty request is allowed here because no progress has been reported yet.
    const Case cases[] = {
        {"the first empty request", QString(), true, TutorialWebVerdict::Allow, 0},
        {"the blank page", QStringLiteral("about:blank"), true, TutorialWebVerdict::Allow, 0},
        {"an anchor of it", QStringLiteral("about:blank#step-2"), true, TutorialWebVerdict::Allow,
         0},
        {"the document's data", QStringLiteral("data:text/html;charset=utf-8,x"), true,
         TutorialWebVerdict::Allow, 0},
        {"a page of the site", away, true, TutorialWebVerdict::Refuse, 1},
        {"a frame's page", away, false, TutorialWebVerdict::Refuse, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        EXPECT_EQ(navigate(c.url, c.mainFrame), c.verdict);
        EXPECT_EQ(opened.size(), c.opened);
    }
    // The first progress report marks the loading as begun. From then on the same empty request
    // that was allowed above is refused.
    webViews->latest.events.progressChanged(30);
    view->pump();
    EXPECT_EQ(navigate(QString()), TutorialWebVerdict::Refuse)
        << "an empty request once loading has begun is the document's own";

    opened.clear();
    // Refused inside the reader, both addresses are passed on to the browser instead, in the order
    // they came.
    test_support::resultOf(webViews->latest.events.newWindowRequested(away));
    test_support::resultOf(webViews->latest.events.downloadRequested(away + ".zip"));
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl(away), QUrl(away + ".zip")}));
    EXPECT_EQ(webViews->latest.events.permissionRequested({QStringLiteral("camera")}),
              TutorialWebVerdict::Refuse);
    EXPECT_EQ(webViews->latest.events.serverCertificateChallenged(), TutorialWebVerdict::Refuse);
}

TEST_F(TutorialWebViewTest, ADocumentOf2MiBGoesToTheBrowserWithoutAWebView)
{
    // One byte per character in UTF-8, so the text is exactly kMaxDocumentBytes long. The limit
    // itself already counts as too large.
    showReader(QString(TutorialWebView::kMaxDocumentBytes, QLatin1Char('a')));
    ASSERT_TRUE(waitForText(QStringLiteral("教程正文较大，请在浏览器中查看。")));
    // The size is judged before the platform is asked for anything, so even the runtime query does
    // not happen.
    EXPECT_EQ(webViews->runtimeQueries, 0);
    EXPECT_FALSE(shows(QStringLiteral("下载 WebView2")));
    ASSERT_TRUE(tapText(QStringLiteral("在浏览器中查看")));
    EXPECT_EQ(opened, std::vector<QUrl>{QUrl(QStringLiteral("https://site.example.com/#/docs/4"))});
}

// Runs the preparation into each kind of failure and checks the message, the offered buttons and
// the cleanup. The last part follows the download button.
TEST_F(TutorialWebViewTest, EachFailureOfThePreparationNamesItself)
{
    struct Case {
        const char* name;
        std::function<void(ScriptedWebViews&)> script;
        // Zero for failures that come at once; otherwise the limit that has to run out.
        reactive::Milliseconds wait;
        QString message;
    };
    // An empty version means that no runtime is installed, no value that it could not be asked.
    // The first has a message of its own and offers the download; the second is reported like a
    // runtime or an environment that does not answer in time.
    const Case cases[] = {
        {"no runtime",
         [](ScriptedWebViews& w) { w.version = QString(); },
         {},
         QStringLiteral("需要安装 Microsoft Edge WebView2 才能查看教程。")},
        {"a runtime that cannot be asked",
         [](ScriptedWebViews& w) { w.version.reset(); },
         {},
         QStringLiteral("无法打开教程阅读器，请重试。")},
        {"a runtime that does not answer", [](ScriptedWebViews& w) { w.holdRuntime = true; },
         TutorialWebView::kRuntimeWait, QStringLiteral("无法打开教程阅读器，请重试。")},
        {"an environment that does not come",
         [](ScriptedWebViews& w) { w.holdEnvironments = true; }, TutorialWebView::kEnvironmentWait,
         QStringLiteral("无法打开教程阅读器，请重试。")},
        {"no document within the limit", [](ScriptedWebViews&) {}, TutorialWebView::kLoadWait,
         QStringLiteral("教程阅读器加载超时，请重试。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new factory for this row, so that its counters and folders start from nothing.
        webViews = std::make_shared<ScriptedWebViews>();
        ports.webViews = webViews;
        c.script(*webViews);
        showReader();
        view->pump();
        view->advance(c.wait);
        EXPECT_TRUE(waitForText(c.message));
        EXPECT_TRUE(shows(QStringLiteral("重试")));
        EXPECT_TRUE(shows(QStringLiteral("在浏览器中查看")));
        EXPECT_EQ(shows(QStringLiteral("下载 WebView2")),
                  webViews->version && webViews->version->isEmpty());
        // The reader is removed before the held answers are released, so those answers find it
        // gone. Rows that held nothing pass through the same steps without effect.
        view->setContent(toolkit::ConstrainedBox::sized(0, 0));
        view->pump();
        webViews->runtimeReleased.complete();
        for (reactive::SharedCompleter<void>& held : webViews->environmentsHeld)
            held.complete();
        EXPECT_TRUE(waitFor([&] { return readerFolders().isEmpty(); }))
            << "no folder outlives its attempt, not even one whose environment came late";
        // A folder is recorded per environment asked for, so equal numbers mean that each of them
        // was disposed. For the environment that came late both are 1.
        EXPECT_EQ(webViews->disposals, static_cast<int>(webViews->folders.size()));
    }

    opened.clear();
    webViews = std::make_shared<ScriptedWebViews>();
    webViews->version = QString();
    ports.webViews = webViews;
    showReader();
    ASSERT_TRUE(tapText(QStringLiteral("下载 WebView2")));
    EXPECT_TRUE(waitFor([&] {
        return opened ==
               std::vector<QUrl>{QUrl(QString::fromLatin1(TutorialWebView::kRuntimeDownloadPage))};
    }));
}

TEST_F(TutorialWebViewTest, AMainFrameLoadErrorEndsTheLoadingAndASubResourceOneDoesNot)
{
    showReader();
    ASSERT_TRUE(webViewShown());
    // The argument tells whether the main frame failed. A broken image or script leaves the guide
    // on screen.
    webViews->latest.events.loadFailed(false);
    view->pump();
    EXPECT_TRUE(shows(QString::fromLatin1(kShownWebView)));
    webViews->latest.events.loadFailed(true);
    view->pump();
    EXPECT_TRUE(waitForText(QStringLiteral("教程加载失败，请重试。")));
    view->advance(TutorialWebView::kLoadWait);
    view->pump();
    EXPECT_FALSE(shows(QStringLiteral("教程阅读器加载超时，请重试。")))
        << "the error stopped the load timer";
}

TEST_F(TutorialWebViewTest, ARetryDropsTheOldAttemptAndDisposesItsLateEnvironment)
{
    // Stops each attempt of this test at its environment until the test releases it.
    webViews->holdEnvironments = true;
    showReader();
    view->advance(TutorialWebView::kEnvironmentWait);
    ASSERT_TRUE(waitForText(QStringLiteral("无法打开教程阅读器，请重试。")));
    ASSERT_TRUE(tapText(QStringLiteral("重试")));
    ASSERT_TRUE(waitFor([&] { return webViews->environmentsHeld.size() == 2; }))
        << "the new attempt starts after the next frame";
    ASSERT_EQ(webViews->folders.size(), 2u);
    const QString late = QFileInfo(webViews->folders[0]).fileName();
    const QString current = QFileInfo(webViews->folders[1]).fileName();

    // The first attempt's environment arrives while the second is still waiting: it must be
    // disposed and its folder deleted without touching the second attempt's folder.
    webViews->environmentsHeld[0].complete();
    EXPECT_TRUE(waitFor([&] { return webViews->disposals == 1; }));
    EXPECT_EQ(readerFolders(), QStringList{current}) << late.toStdString() << " is gone";
    webViews->environmentsHeld[1].complete();
    ASSERT_TRUE(webViewShown());
    // Still 1, since the second environment is the one in use.
    EXPECT_EQ(webViews->disposals, 1);

    // The first web view's ready line after a timed-out attempt changes nothing.
    const TutorialWebViewEvents first = webViews->latest.events;
    view->advance(TutorialWebView::kLoadWait);
    ASSERT_TRUE(waitForText(QStringLiteral("教程阅读器加载超时，请重试。")));
    first.consoleMessage(QString::fromLatin1(TutorialWebView::kReadyLine));
    view->pump();
    EXPECT_TRUE(shows(QStringLiteral("教程阅读器加载超时，请重试。")));
    ASSERT_TRUE(tapText(QStringLiteral("重试")));
    // holdEnvironments is still set, so the third attempt has to be released as well.
    ASSERT_TRUE(waitFor([&] { return webViews->environmentsHeld.size() == 3; }));
    webViews->environmentsHeld[2].complete();
    ASSERT_TRUE(webViewShown());
    // Two and not three: the first attempt ran out of time before it reached webView(), so the
    // keys are those of the second and third.
    EXPECT_EQ(webViews->views.size(), 2u) << "a retry makes a new web view";
    EXPECT_TRUE(waitFor([&] { return readerFolders().size() == 1; }))
        << "the timed-out attempt's folder went with it";
}

TEST_F(TutorialWebViewTest, RemovalDuringTheRuntimeQueryLeavesNoFolder)
{
    webViews->holdRuntime = true;
    showReader();
    // Makes sure the query is pending before the reader is removed; otherwise the test could pass
    // without covering the wait.
    ASSERT_TRUE(waitFor([&] { return webViews->runtimeQueries == 1; }));
    view->setContent(toolkit::ConstrainedBox::sized(0, 0));
    view->pump();
    // The answer now comes to a reader that has gone. The preparation has to stop there, before it
    // makes a folder or asks for an environment.
    webViews->runtimeReleased.complete();
    tester->pumpAndSettle();
    EXPECT_TRUE(webViews->folders.empty());
    EXPECT_TRUE(readerFolders().isEmpty());
}

TEST_F(TutorialWebViewTest, TheDetailPageReadsInTheWebViewWhenOneIsOfferedAndOpensLinkedGuides)
{
    // The page takes its ports from this provider, so they are set before it is shown; with them
    // it uses the web view and not XbHtmlView.
    container.notifier(tutorialReaderPortsProvider)
        ->set(std::make_shared<const TutorialReaderPorts>(ports));
    // Starts from the panel's default answer and replaces the text alone, so the other fields stay
    // as the page expects them.
    xboard::testing::Json body = TestPanel::defaultBody(kGuideFetchRoute);
    body["data"]["body"] = "<p>第一步</p>";
    panel.script(kGuideFetchRoute, Script::json(body));
    show([](reactive::Container& c) { return std::make_shared<TutorialDetailPage>(c, 4); });
    ASSERT_TRUE(webViewShown());
    EXPECT_FALSE(boxOf<XbHtmlView>([](const XbHtmlView&) { return true; }).has_value());
    EXPECT_TRUE(webViews->latest.initialHtml.contains(QStringLiteral("第一步")));
    // Showing guide 4 has already fetched, so the test looks for one more than this.
    const int fetches = panel.hits(kGuideFetchRoute);
    QUrl guide;
    (void)boxOf<TutorialWebView>([&](const TutorialWebView& reader) {
        guide = reader.options().baseUri;
        EXPECT_EQ(reader.options().documentUrl.fragment(), QStringLiteral("/docs/4"));
        return true;
    });
    // Changes the fragment of the site address the reader itself was given, which makes this a
    // link to guide 5 of the same site.
    guide.setFragment(QStringLiteral("/docs/5"));

    // The link's answer comes once guide 5 has closed again, which this test does not wait for.
    reactive::spawn(
        followed(webViews->shown().handlers.at(QStringLiteral("tutorialLink"))({guide.toString()})),
        "guide link");
    EXPECT_TRUE(waitFor([&] { return panel.hits(kGuideFetchRoute) == fetches + 1; }))
        << "guide 5 opens on a page of its own";
    EXPECT_TRUE(waitFor([&] { return webViews->views.size() == 2; }));
    // The guide was opened in the app and not handed to the browser too.
    EXPECT_TRUE(opened.empty());
}

TEST_F(TutorialWebViewTest, AGuideLinkFromBeforeASignOutAndSignInOpensNothing)
{
    container.notifier(tutorialReaderPortsProvider)
        ->set(std::make_shared<const TutorialReaderPorts>(ports));
    show([](reactive::Container& c) { return std::make_shared<TutorialDetailPage>(c, 4); });
    ASSERT_TRUE(webViewShown());
    QUrl guide;
    (void)boxOf<TutorialWebView>([&](const TutorialWebView& reader) {
        guide = reader.options().baseUri;
        return true;
    });
    guide.setFragment(QStringLiteral("/docs/5"));
    // Copied out now, because shown() will mean the new session's view after the sign-in below.
    const TutorialHostHandler stale = webViews->shown().handlers.at(QStringLiteral("tutorialLink"));

    signOut();
    ASSERT_TRUE(waitForText(QStringLiteral("请先登录")));
    ASSERT_TRUE(signIn("panel-token-2"));
    // The page loads again for the new session in a view with another key. The fetches are counted
    // after that, so the reload is not mistaken for an effect of the old link.
    ASSERT_TRUE(waitFor([&] { return webViews->views.size() == 2; }));
    const int fetches = panel.hits(kGuideFetchRoute);
    // The old handler still runs, but the session it belonged to has ended: it answers false, and
    // no fetch for guide 5 follows.
    EXPECT_FALSE(test_support::resultOf(stale({guide.toString()})));
    // A ticker of the page runs on after the new sign-in: the clock is run on, not settled.
    view->advance(std::chrono::milliseconds(1200));
    test_support::drainIdle({&view->timers()});
    EXPECT_EQ(panel.hits(kGuideFetchRoute), fetches);
}

} // namespace
} // namespace xbpanel
