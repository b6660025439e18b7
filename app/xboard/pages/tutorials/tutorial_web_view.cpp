/*
 * Shows one guide as a chain of numbered attempts: start checks the size, prepare asks for the
 * runtime, makes a folder and an environment, and build then swaps the spinner for the web view.
 * View events come back with the attempt they were captured for, and isCurrent decides whether
 * they still count. Addresses leaving the document, from scripts, navigations, new windows or
 * downloads, meet in openLink. Environment and folder belong to prepare until it stores them in
 * the state; retry and dispose take them out again and pass them to cleanUp, which outlives the
 * state and so uses only its own arguments and the timer service.
 */
#include "app/xboard/pages/tutorials/tutorial_web_view.h"

#include "app/xboard/pages/tutorials/tutorial_html_fallback.h"
#include "app/xboard/pages/tutorials/tutorial_link_policy.h"
#include "app/xboard/widgets/xb_error_retry.h"
#include "app/xboard/widgets/xb_spinner.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/indicators/linear_progress.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/lifetime_token.h"
#include "reactive/shared_completer.h"
#include "reactive/spawn.h"
#include "reactive/with_timeout.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <optional>
#include <variant>

namespace xbpanel {
namespace {

// What a page's call gets once its view has gone.
QCoro::Task<bool> refusedHostCall()
{
    co_return false;
}

using toolkit::ComponentPtr;
using Watch = reactive::LifetimeToken::Watch;

// Keys of web views are unique in the process, so that no retry can meet an older view.
long long nextWebViewKey()
{
    // Keys start at 1, so the 0 a spec holds by default is never handed out here.
    static std::atomic<long long> next{0};
    return ++next;
}

// Turns the answerless disposal into a bool task that withTimeout<bool> can race. The pointer is
// taken by value so that the coroutine holds its own share of the environment while disposal runs.
QCoro::Task<bool> disposed(std::shared_ptr<TutorialWebEnvironment> environment)
{
    co_await environment->dispose();
    co_return true;
}

// Ends an abandoned attempt. Nothing waits on it and nobody could act on its failure: an
// environment that will not go is left to the platform, a folder that stays locked is left
// for the next clean cache.
QCoro::Task<void> cleanUp(std::shared_ptr<TutorialWebEnvironment> environment, QString folder,
                          reactive::TimerService& timers)
{
    // The environment goes first because it holds the folder until it is disposed. Whether it
    // ended or the 3,000 ms ran out makes no difference: the removal below is tried either way.
    if (environment) {
        auto disposing = reactive::withTimeout<bool>(
            disposed(environment), timers, TutorialWebView::kDisposeWait, [] { return false; });
        (void)co_await disposing;
    }
    if (folder.isEmpty())
        co_return;
    // Three tries with a pause between them, none after the last: a folder that stays locked costs
    // 2 x 150 = 300 ms of sleeping. A folder that is already gone counts as done, so cleaning the
    // same one twice does no harm.
    for (int tries = 1; tries <= TutorialWebView::kRemovalTries; ++tries) {
        QDir directory(folder);
        if (!directory.exists() || directory.removeRecursively())
            co_return;
        if (tries < TutorialWebView::kRemovalTries)
            co_await timers.sleep(TutorialWebView::kRemovalPause);
    }
}

// A fresh "reader-" folder under the cache that has taken a write; empty when it cannot be had.
QString writableUserDataFolder(const QString& cacheDirectory)
{
    if (cacheDirectory.isEmpty())
        return {};
    const QDir cache(cacheDirectory);
    if (!cache.mkpath(QStringLiteral("tutorial/webview2")))
        return {};
    // Until setAutoRemove(false) below, each early return lets QTemporaryDir delete the folder
    // again, so a failed check leaves nothing behind.
    QTemporaryDir made(cache.filePath(QStringLiteral("tutorial/webview2/reader-XXXXXX")));
    if (!made.isValid())
        return {};
    QFile check(QDir(made.path()).filePath(QStringLiteral(".write-check")));
    // The write is buffered, so only the flush shows whether the file system took the two bytes.
    // The probe must also be removable, since cleanUp later has to delete what is in the folder.
    const bool written =
        check.open(QIODevice::WriteOnly) && check.write("ok") == 2 && check.flush();
    check.close();
    if (!written || !check.remove())
        return {};
    // From here the caller owns the folder and has to pass it to cleanUp.
    made.setAutoRemove(false);
    return made.path();
}

// The environment of one attempt against its time limit. The side that comes second finds
// the race settled: an environment arriving after the limit is disposed with its folder.
struct EnvironmentRace {
    // Shared by prepare, feedEnvironment and the limit's callback. The flags and the environment
    // are written before this completes, because prepare reads them as soon as it resumes.
    reactive::SharedCompleter<void> settled;
    std::shared_ptr<TutorialWebEnvironment> environment;
    bool failed = false;
    bool timedOut = false;
};

// Runs detached, so it takes the race and the folder by value and touches nothing of the state.
// The timer service is held by reference and must outlast it.
QCoro::Task<void> feedEnvironment(QCoro::Task<std::shared_ptr<TutorialWebEnvironment>> creating,
                                  std::shared_ptr<EnvironmentRace> race, QString folder,
                                  reactive::TimerService& timers)
{
    std::shared_ptr<TutorialWebEnvironment> environment = co_await std::move(creating);
    // Prepare has already given up and tried to remove the folder, perhaps while the platform was
    // still using it. The late environment is disposed here and the removal tried again.
    if (race->timedOut) {
        co_await cleanUp(environment, folder, timers);
        co_return;
    }
    race->environment = std::move(environment);
    // A null environment is the platform's refusal; it settles the race at once instead of letting
    // the limit run out.
    race->failed = !race->environment;
    race->settled.complete();
}

class TutorialWebViewState final : public toolkit::StateOf<TutorialWebView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const TutorialWebView::Options& options = component().options();
        if (!options.ports.webViews)
            return fallback();
        // An error outranks readiness: after a load time-out m_ready is still true, and only retry
        // clears the message.
        if (m_errorMessage)
            return errorView();
        const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
        if (!m_ready)
            return std::make_shared<toolkit::Align>(std::make_shared<XbSpinner>(primary, 28, 3));
        std::vector<ComponentPtr> column;
        // At 0 the bar gets no value because nothing has been reported yet; 45 gives 45 / 100.0 =
        // 0.45, and at 100 the bar goes. The divisor is a double, as whole-number division would
        // give 0 all the way.
        if (m_progress < 100) {
            lumiq::LinearProgressOptions bar;
            if (m_progress > 0)
                bar.value = m_progress / 100.0;
            bar.minHeight = 2;
            column.push_back(std::make_shared<lumiq::LinearProgressIndicator>(bar));
        }
        column.push_back(
            toolkit::Flexible::expanded(options.ports.webViews->webView(webViewSpec())));
        return toolkit::Flex::column(std::move(column),
                                     {.direction = toolkit::Axis::Vertical,
                                      .crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch});
    }

protected:
    void initState() override
    {
        m_timers = &scheduler().timers();
        m_webViewKey = nextWebViewKey();
        if (const std::shared_ptr<TutorialWebViewFactory>& webViews =
                component().options().ports.webViews) {
            webViews->silenceDebugLogging();
            start();
        }
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const auto& before = static_cast<const TutorialWebView&>(old).options();
        const TutorialWebView::Options& now = component().options();
        // A web view keeps its document until the page gives it a new key; the drawn guide
        // follows its content, and links of the content it replaced must go nowhere.
        if (!now.ports.webViews && (before.html != now.html || before.baseUri != now.baseUri ||
                                    before.documentUrl != now.documentUrl))
            ++m_attempt;
    }
    void dispose() override
    {
        // The load timer's callback holds a bare this, so it has to be cancelled before the state
        // goes.
        m_loadTimer.cancel();
        ++m_attempt;
        // Both members are empty if preparation never finished, and cleanUp then ends at once; a
        // prepare still waiting finds itself outdated and cleans up what it holds itself.
        reactive::spawn(cleanUp(std::exchange(m_environment, nullptr),
                                std::exchange(m_userDataDirectory, QString()), *m_timers),
                        "tutorial reader clean-up");
    }

private:
    // Static, and given the state by pointer: a step resuming after the state has gone must not
    // call a member of it before it knows that.
    [[nodiscard]] static bool isCurrent(const TutorialWebViewState* state, const Watch& alive,
                                        long long attempt)
    {
        // The order matters: the watch is asked before the state is dereferenced. For example, a
        // callback of attempt 1 no longer matches after a retry, which counts to 2, and the start
        // that follows it, which counts to 3.
        return alive.isAlive() && state->isMounted() && state->m_attempt == attempt;
    }

    void start()
    {
        const long long attempt = ++m_attempt;
        // The limit counts UTF-8 bytes, not characters, and is itself refused: 2 x 1024 x 1024 =
        // 2,097,152. A text of 700,000 Chinese characters at three bytes each makes 2,100,000 and
        // is too large.
        if (component().options().html.toUtf8().size() >= TutorialWebView::kMaxDocumentBytes) {
            m_errorMessage = QStringLiteral("教程正文较大，请在浏览器中查看。");
            setState();
            return;
        }
        reactive::spawn(prepare(attempt, m_lifetime.watch()), "tutorial reader");
    }

    QCoro::Task<void> prepare(long long attempt, Watch alive)
    {
        // Factory, cache path and timers are fetched before the first wait, since after it the
        // state and its members may be gone.
        const std::shared_ptr<TutorialWebViewFactory> webViews =
            component().options().ports.webViews;
        const QString cacheDirectory = component().options().ports.cacheDirectory;
        reactive::TimerService& timers = *m_timers;
        std::shared_ptr<TutorialWebEnvironment> environment;
        QString folder;
        auto asking = reactive::withTimeout<std::optional<QString>>(
            webViews->runtimeVersion(), timers, TutorialWebView::kRuntimeWait,
            [] { return std::optional<QString>(); });
        const std::optional<QString> version = co_await asking;
        // Nothing has been created yet, so an outdated attempt can simply end here.
        if (!isCurrent(this, alive, attempt))
            co_return;
        // Three answers are told apart: an empty version means no runtime and offers the download,
        // a filled one goes on, and none at all, also after 5,000 ms, leaves the folder empty and
        // ends in the general failure below.
        if (version && version->isEmpty()) {
            m_runtimeMissing = true;
            m_errorMessage = QStringLiteral("需要安装 Microsoft Edge WebView2 才能查看教程。");
            setState();
            co_return;
        }
        if (version)
            folder = writableUserDataFolder(cacheDirectory);
        bool failed = folder.isEmpty();
        if (!failed) {
            auto race = std::make_shared<EnvironmentRace>();
            // Detached: it ends by itself, and disposes what arrives after the limit.
            feedEnvironment(webViews->createEnvironment(folder), race, folder, timers);
            reactive::TimerHandle limit;
            // If creation finished without suspending, the race is already settled and no limit is
            // needed.
            if (!race->settled.isCompleted())
                limit = timers.schedule(TutorialWebView::kEnvironmentWait, [race] {
                    race->timedOut = true;
                    race->settled.complete();
                });
            const reactive::SharedCompleter<void> settled = race->settled;
            co_await settled;
            failed = race->timedOut || race->failed;
            // After a time-out the environment is left to feedEnvironment, which disposes it when
            // it arrives.
            if (!race->timedOut)
                environment = race->environment;
        }
        // The state may have gone or been retried during the wait. The result is then still
        // cleaned up below, but no member is touched and no message set.
        const bool current = isCurrent(this, alive, attempt);
        if (failed || !current) {
            if (failed && current) {
                ++m_attempt;
                m_errorMessage = QStringLiteral("无法打开教程阅读器，请重试。");
                setState();
            }
            co_await cleanUp(environment, folder, timers);
            co_return;
        }
        // Ownership passes to the state: from now on retry or dispose must hand both to cleanUp.
        // They are set before m_ready because the next build puts the environment into the view's
        // spec.
        m_environment = std::move(environment);
        m_userDataDirectory = folder;
        m_ready = true;
        m_loadTimer = timers.schedule(TutorialWebView::kLoadWait, [this, attempt] {
            // Progress events do not cancel this timer, so a load that reached 100 through them
            // alone has to be recognised here.
            if (m_attempt != attempt || m_progress >= 100)
                return;
            // Outdates the view's callbacks, so that a load ending late can no longer change the
            // state.
            ++m_attempt;
            m_errorMessage = QStringLiteral("教程阅读器加载超时，请重试。");
            setState();
        });
        setState();
    }

    void retry()
    {
        m_loadTimer.cancel();
        // Taken out of the members at once, so that a dispose before the next frame finds them
        // empty and does not clean the same things a second time.
        std::shared_ptr<TutorialWebEnvironment> environment = std::exchange(m_environment, nullptr);
        QString folder = std::exchange(m_userDataDirectory, QString());
        ++m_attempt;
        m_ready = false;
        m_runtimeMissing = false;
        m_errorMessage.reset();
        m_progress = 0;
        m_webViewKey = nextWebViewKey();
        setState();
        reactive::TimerService& timers = *m_timers;
        // The clean-up waits for a frame because the old view is still on screen with its
        // environment; with m_ready false that frame shows the spinner instead. The clean-up runs
        // even if the state has gone by then, a new start only if it is still mounted.
        scheduler().addPostFrameCallback(
            [this, alive = m_lifetime.watch(), environment, folder, &timers](toolkit::FrameTime) {
                reactive::spawn(cleanUp(environment, folder, timers), "tutorial reader clean-up");
                if (alive.isAlive() && isMounted())
                    start();
            });
    }

    // The one way out of the document: true when something was opened.
    QCoro::Task<bool> openLink(QString address, long long attempt, Watch alive)
    {
        if (!isCurrent(this, alive, attempt))
            co_return false;
        const TutorialWebView::Options& options = component().options();
        const TutorialLink link = tutorialLinkOf(address, options.baseUri);
        if (const auto* guide = std::get_if<TutorialLinkGuide>(&link)) {
            // Copied, because the component and its options may be replaced while the other guide
            // is open.
            const std::function<QCoro::Task<void>(long long)> open = options.onOpenTutorial;
            if (!open)
                co_return false;
            auto opening = open(guide->id);
            co_await opening;
            // Reached only once the other guide has closed; the answer is false if this reader was
            // retried or removed meanwhile.
            co_return isCurrent(this, alive, attempt);
        }
        if (const auto* external = std::get_if<TutorialLinkExternal>(&link))
            co_return options.ports.openLink&& options.ports.openLink(external->target);
        co_return false;
    }

    [[nodiscard]] static bool isOneText(const QVariantList& arguments)
    {
        // The type is compared strictly, since QVariant would otherwise turn a number into text
        // without complaint.
        return arguments.size() == 1 && arguments.front().typeId() == QMetaType::QString;
    }

    QCoro::Task<bool> hostLink(QVariantList arguments, long long attempt, Watch alive)
    {
        if (!isOneText(arguments))
            co_return false;
        auto opening = openLink(arguments.front().toString(), attempt, alive);
        co_return co_await opening;
    }

    QCoro::Task<bool> hostCopy(QVariantList arguments, long long attempt, Watch alive)
    {
        if (!isOneText(arguments) || !isCurrent(this, alive, attempt))
            co_return false;
        const presentation::ClipboardWriter write = component().options().ports.writeClipboard;
        if (!write)
            co_return false;
        write(arguments.front().toString().toStdString());
        co_return isCurrent(this, alive, attempt);
    }

    QCoro::Task<TutorialWebVerdict> navigation(TutorialWebNavigation request, long long attempt,
                                               Watch alive)
    {
        const QString& url = request.url;
        // Only the document itself may load: an empty address while progress is still 0, the blank
        // page it is based on, a jump within it such as about:blank#part2, or inline HTML.
        if (isCurrent(this, alive, attempt) &&
            ((url.isEmpty() && m_progress == 0) || url == QLatin1String("about:blank") ||
             url.startsWith(QLatin1String("about:blank#")) ||
             url.startsWith(QLatin1String("data:text/html"))))
            co_return TutorialWebVerdict::Allow;
        // The view is refused the address whatever openLink makes of it. Requests from inner
        // frames are dropped without opening anything, so embedded content cannot send the user
        // elsewhere by itself.
        if (request.mainFrame) {
            auto following = openLink(url, attempt, alive);
            (void)co_await following;
        }
        co_return TutorialWebVerdict::Refuse;
    }

    QCoro::Task<void> leaveFor(QString url, long long attempt, Watch alive)
    {
        auto following = openLink(std::move(url), attempt, alive);
        (void)co_await following;
    }

    // Reached from the document's ready line and from the platform's load-stopped event. Whichever
    // comes first ends the wait, and the second only sets the same values again.
    void loaded(long long attempt, const Watch& alive)
    {
        if (!isCurrent(this, alive, attempt))
            return;
        m_loadTimer.cancel();
        m_progress = 100;
        setState();
    }

    TutorialWebViewSpec webViewSpec()
    {
        // The spec is made anew on each build, for instance after every progress event. The
        // unchanged key keeps the view and its document, while the callbacks carry the attempt
        // current at that build.
        const long long attempt = m_attempt;
        const Watch alive = m_lifetime.watch();
        TutorialWebViewSpec spec;
        spec.initialHtml = component().options().html;
        spec.baseUrl = QUrl(QStringLiteral("about:blank"));
        spec.encoding = QStringLiteral("utf-8");
        spec.mimeType = QStringLiteral("text/html");
        spec.incognito = true;
        spec.environment = m_environment;
        spec.key = m_webViewKey;
        TutorialWebViewEvents& events = spec.events;
        events.created = [this, attempt, alive](TutorialWebViewController& view) {
            view.addHostHandler(
                QStringLiteral("tutorialLink"), [this, attempt, alive](QVariantList arguments) {
                    return alive.isAlive() ? hostLink(std::move(arguments), attempt, alive)
                                           : refusedHostCall();
                });
            view.addHostHandler(
                QStringLiteral("tutorialCopy"), [this, attempt, alive](QVariantList arguments) {
                    return alive.isAlive() ? hostCopy(std::move(arguments), attempt, alive)
                                           : refusedHostCall();
                });
        };
        events.consoleMessage = [this, attempt, alive](const QString& line) {
            if (alive.isAlive() && line == QLatin1String(TutorialWebView::kReadyLine))
                loaded(attempt, alive);
        };
        events.loadStopped = [this, attempt, alive] {
            if (alive.isAlive())
                loaded(attempt, alive);
        };
        events.progressChanged = [this, attempt, alive](int percent) {
            if (!isCurrent(this, alive, attempt))
                return;
            m_progress = percent;
            setState();
        };
        events.loadFailed = [this, attempt, alive](bool mainFrame) {
            // A failed inner frame leaves the guide readable, so only the main document's failure
            // replaces the view with the error.
            if (!mainFrame || !isCurrent(this, alive, attempt))
                return;
            m_loadTimer.cancel();
            m_errorMessage = QStringLiteral("教程加载失败，请重试。");
            setState();
        };
        events.navigationRequested = [this, attempt, alive](TutorialWebNavigation request) {
            return navigation(std::move(request), attempt, alive);
        };
        events.newWindowRequested = [this, attempt, alive](QString url) {
            return leaveFor(std::move(url), attempt, alive);
        };
        // A download is treated like a new window: its address goes through openLink and nothing
        // is saved by the view.
        events.downloadRequested = events.newWindowRequested;
        events.permissionRequested = [](const QStringList&) { return TutorialWebVerdict::Refuse; };
        events.serverCertificateChallenged = [] { return TutorialWebVerdict::Refuse; };
        return spec;
    }

    // Call only while m_errorMessage is set, as it is dereferenced unchecked; build makes sure of
    // that.
    ComponentPtr errorView()
    {
        const TutorialWebView::Options& options = component().options();
        std::vector<ComponentPtr> column{
            std::make_shared<XbErrorRetry>(*m_errorMessage, [this] { retry(); })};
        if (m_runtimeMissing) {
            column.push_back(std::make_shared<lumiq::TextButton>(
                lumiq::LabelButtonOptions{
                    .onPressed =
                        [this, attempt = m_attempt, alive = m_lifetime.watch()] {
                            reactive::spawn(
                                leaveFor(QLatin1String(TutorialWebView::kRuntimeDownloadPage),
                                         attempt, alive),
                                "tutorial reader runtime page");
                        }},
                std::make_shared<toolkit::Text>(QStringLiteral("下载 WebView2"))));
        }
        column.push_back(std::make_shared<lumiq::TextButton>(
            lumiq::LabelButtonOptions{
                .onPressed =
                    [open = options.ports.openLink, page = options.documentUrl] {
                        // The browser is the last way to the guide; when
                        // it fails too there is nothing left to offer.
                        if (open)
                            (void)open(page);
                    }},
            std::make_shared<toolkit::Text>(QStringLiteral("在浏览器中查看"))));
        return std::make_shared<toolkit::Align>(
            toolkit::Flex::column(std::move(column), {.direction = toolkit::Axis::Vertical,
                                                      .mainAxisSize = toolkit::MainAxisSize::Min,
                                                      .spacing = 8}));
    }

    ComponentPtr fallback()
    {
        const TutorialWebView::Options& options = component().options();
        // Without a factory start never runs, so the first links carry attempt 0; when
        // didUpdateComponent sees new content it counts to 1 and those links are dropped.
        return std::make_shared<TutorialHtmlFallback>(
            options.html, options.baseUri.toString(),
            [this, attempt = m_attempt, alive = m_lifetime.watch()](const QString& address) {
                reactive::spawn(leaveFor(address, attempt, alive), "tutorial link");
            },
            options.ports.writeClipboard);
    }

    reactive::TimerService* m_timers = nullptr;
    // Set together with the folder by prepare and taken out together by retry and dispose; null
    // and empty at all other times.
    std::shared_ptr<TutorialWebEnvironment> m_environment;
    QString m_userDataDirectory;
    bool m_ready = false;
    bool m_runtimeMissing = false;
    std::optional<QString> m_errorMessage;
    // Only ever counts up, so a number that has been outdated never becomes current again.
    long long m_attempt = 0;
    int m_progress = 0;
    long long m_webViewKey = 0;
    reactive::TimerHandle m_loadTimer;
    // Declared last and therefore destroyed first, before the members that the callbacks holding
    // its watches would use.
    reactive::LifetimeToken m_lifetime;
};

} // namespace

QUrl TutorialWebView::documentUrlOf(const QUrl& baseUri, long long tutorialId)
{
    QUrl address = baseUri;
    // Replaces any fragment the base already has and keeps its path and query: id 42 gives a base
    // ending in #/docs/42.
    address.setFragment(QStringLiteral("/docs/%1").arg(tutorialId));
    return address;
}

std::unique_ptr<toolkit::State> TutorialWebView::createState() const
{
    return std::make_unique<TutorialWebViewState>();
}

} // namespace xbpanel
