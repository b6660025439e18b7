/*
 * Runs the support chat in web-view windows that each show a small local page, and talks to that
 * page by evaluating script in it. open makes one window current; readSessionId, setSessionData
 * and showChat then work on it and fail with windowClosed when there is none. open and reset raise
 * m_attempt, so a coroutine that resumes after a wait can tell through checkAttempt that a newer
 * request overtook it. A reset is kept as a preference flag that the next new page acts on and
 * readSessionId clears. A window's folder and its entry in m_windows go when its closed event
 * arrives, not when closing is requested.
 */
#include "app/xboard/services/support_chat/desktop_crisp_chat_driver.h"

#include "app/settings/preference_cache.h"
#include "reactive/shared_completer.h"
#include "reactive/spawn.h"

#include <QCoroFuture>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QTemporaryDir>

namespace xbpanel {

namespace crisp_desktop {

// Placed between single quotes in the page's script without escaping, so it must contain no quote
// or backslash.
constexpr char kChatScript[] = "https://client.crisp.chat/l.js";

// Turns text into a quoted script literal. QJsonDocument takes an array or object at the top
// level, so the text is wrapped in a one-element array and the brackets are cut off again: ab
// becomes ["ab"] and then "ab", quotes included.
QString jsonText(const std::string& text)
{
    const QByteArray array =
        QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
    // An escaped less-than sign keeps text that contains a closing script tag from ending the
    // page's inline script early; the script engine reads the escape back as the same character.
    return QString::fromUtf8(array.mid(1, array.size() - 2))
        .replace(u'<', QStringLiteral("\\u003c"));
}

// Lets two addresses that differ only after the # compare as the same page.
QString withoutFragment(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveFragment).toString();
}

} // namespace crisp_desktop

CrispNavigation classifyCrispNavigation(const QString& text, const QUrl& pageUrl)
{
    // Strict parsing makes malformed text invalid instead of repairing it, and relative text has
    // no scheme, so both end up blocked.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return CrispNavigation::blocked;
    // Must come before the scheme checks: the chat page is a local file, and its own address would
    // otherwise fall through to blocked.
    if (crisp_desktop::withoutFragment(url) == crisp_desktop::withoutFragment(pageUrl) ||
        text == u"about:blank" || text.startsWith(QStringLiteral("blob:")))
        return CrispNavigation::internal;
    const QString scheme = url.scheme().toLower();
    if ((scheme == u"http" || scheme == u"https") && !url.host().isEmpty() &&
        url.userInfo().isEmpty())
        return CrispNavigation::external;
    if (scheme == u"mailto")
        return CrispNavigation::external;
    return CrispNavigation::blocked;
}

// The page queues its commands in $crisp before it adds the client script. With a pending reset,
// the first session:loaded event only asks for session:reset and returns, so __xbCrispReady stays
// false until a later event brings the next session's id. __xbCrispBootstrap becomes true before
// the client script has loaded, so it proves only that the page's own script ran. The 15-second
// timer changes the status text and sets no failure flag.
QString crispChatPage(const std::string& websiteId, bool resetPending)
{
    // The multi-argument arg call fills the markers in one pass, so a website id that itself
    // contains %2 stays as it is.
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>在线客服</title></head>"
               "<body><div id=\"xb-status\">正在加载客服，请稍候…</div><script>"
               "window.CRISP_RUNTIME_CONFIG={lock_maximized:true,lock_full_view:true};"
               "window.$crisp=[];window.CRISP_WEBSITE_ID=%1;"
               "window.__xbCrispReady=false;window.__xbCrispLoadFailed=false;"
               "var resetPending=%2;function status(t){document.getElementById('xb-status')"
               ".textContent=t;}$crisp.push(['do','chat:hide']);"
               "$crisp.push(['on','session:loaded',function(id){if(resetPending){"
               "resetPending=false;$crisp.push(['do','session:reset']);return;}"
               "window.__xbCrispSession=id;window.__xbCrispReady=true;"
               "status('正在同步客服资料…');$crisp.push(['set','session:segments',[['Windows']]]);}"
               "]);"
               "setTimeout(function(){if(!window.__xbCrispReady)status('"
               "客服加载较慢，请检查网络，关闭窗口后重试。');},15000);"
               "window.__xbCrispBootstrap=true;var s=document.createElement('script');s.src='%3';"
               "s.async=true;s.onerror=function(){window.__xbCrispLoadFailed=true;"
               "status('客服加载失败，请检查网络后重试。');};document.head.appendChild(s);"
               "</script></body></html>")
        .arg(crisp_desktop::jsonText(websiteId), resetPending ? "true" : "false",
             crisp_desktop::kChatScript);
}

// State of one native window, shared between the driver and the coroutines working on it, so it
// can outlive its entry in m_windows.
struct DesktopCrispChatDriver::Window {
    std::shared_ptr<CrispWebViewWindow> webview;
    std::string websiteId;
    // Preference key of the reset this page carries out; empty when none was pending or once
    // readSessionId has removed the flag.
    std::optional<std::string> resetKey;
    // Temporary folder holding index.html; it must exist as long as the window, because a reload
    // reads the file again.
    QString folder;
    QUrl page;
    bool loadFailed = false;
    // True while one link is being handed to the outside, so further external links are dropped
    // meanwhile.
    bool openingExternal = false;
    // Set by the native closed event, whereas closing is set as soon as someone decides to close.
    // Either one makes the window unusable for new work.
    bool closed = false;
    bool closing = false;
    // True only after readSessionId got an id and cleared any reset flag; open reloads the page
    // while it is false.
    bool sessionReady = false;
    reactive::SharedCompleter<void> nativeClose;
};

DesktopCrispChatDriver::DesktopCrispChatDriver(Collaborators collaborators)
    : m_collaborators(std::move(collaborators))
{}

// Window callbacks and the navigation filter share this flag and test it before they touch the
// driver, since they may run after it is gone.
DesktopCrispChatDriver::~DesktopCrispChatDriver()
{
    *m_alive = false;
}

// Races the step against a timer. A timeout throws timeoutKind, or failure when none was given; a
// CrispChatException from the step passes unchanged and any other exception becomes failure. With
// a 5-second limit and startupTimeout as timeoutKind, a step that needs 6 seconds ends as
// startupTimeout, one that throws after 1 second as failure. A timed-out step is not cancelled
// here and may still finish later.
template <typename T>
QCoro::Task<T> DesktopCrispChatDriver::guardStep(QCoro::Task<T> step, reactive::Milliseconds limit,
                                                 CrispChatFailure failure,
                                                 std::optional<CrispChatFailure> timeoutKind)
{
    auto outcome = reactive::SharedCompleter<T>::start(std::move(step));
    reactive::SharedCompleter<bool> timedOut;
    const reactive::TimerHandle timer =
        m_collaborators.timers.schedule(limit, [timedOut]() mutable { timedOut.complete(true); });
    // Only reports that the step ended. Its error is swallowed here because the same outcome is
    // awaited again below, where it is translated.
    reactive::spawn(
        [](reactive::SharedCompleter<T> outcome,
           reactive::SharedCompleter<bool> timedOut) -> QCoro::Task<void> {
            try {
                co_await outcome;
            } catch (...) {
            }
            timedOut.complete(false);
        }(outcome, timedOut),
        "DesktopCrispChatDriver.guardStep");
    if (co_await timedOut)
        throw CrispChatException(timeoutKind.value_or(failure));
    try {
        co_return co_await outcome;
    } catch (const CrispChatException&) {
        throw;
    } catch (...) {
        throw CrispChatException(failure);
    }
}

// The current window, or null once it is closed or about to close.
std::shared_ptr<DesktopCrispChatDriver::Window> DesktopCrispChatDriver::liveCurrent() const
{
    return m_current && !m_current->closed && !m_current->closing ? m_current : nullptr;
}

// Call after a wait, before using its result. The attempt is tested first, so an overtaken request
// reports cancelled even if its window has closed as well.
void DesktopCrispChatDriver::checkAttempt(int attempt, const std::shared_ptr<Window>& window) const
{
    if (attempt != m_attempt)
        throw CrispChatException(CrispChatFailure::cancelled);
    if (window && (window->closed || window->closing || window != m_current))
        throw CrispChatException(CrispChatFailure::windowClosed);
}

QCoro::Task<void> DesktopCrispChatDriver::open(std::string websiteId)
{
    // Raised before the id is checked, so even an open with an empty id cancels an earlier one
    // still running.
    const int attempt = ++m_attempt;
    if (websiteId.empty())
        throw CrispChatException(CrispChatFailure::notConfigured);
    // The same website keeps its window: it is focused, and reloaded only if its session never
    // became ready or its page failed to load.
    if (const std::shared_ptr<Window> current = liveCurrent();
        current && current->websiteId == websiteId) {
        try {
            // Iterates over a copy, because a window's closed event erases it from m_windows while
            // this loop is suspended.
            for (const auto& other : std::set(m_windows)) {
                if (other != current)
                    co_await closeWindow(other);
                checkAttempt(attempt, current);
            }
            co_await guardStep(m_collaborators.focusWindow(current->webview->nativeHandle()),
                               kStepLimit, CrispChatFailure::startupFailed);
            if (!current->sessionReady || current->loadFailed) {
                current->loadFailed = false;
                // Clears the old page's mark before reloading; otherwise waitForBootstrap could
                // read the value left by the old page and return too early.
                co_await guardStep(current->webview->evaluate("window.__xbCrispBootstrap=false"),
                                   kStepLimit, CrispChatFailure::startupFailed);
                co_await guardStep(current->webview->reload(), kStepLimit,
                                   CrispChatFailure::startupFailed);
                co_await waitForBootstrap(attempt, current);
            }
            co_return;
        } catch (...) {
            // A newer request now owns the state, so an overtaken open must leave without closing
            // anything. Otherwise control falls out of the handler, because co_await is not
            // allowed inside one.
            if (attempt != m_attempt)
                throw;
        }
        co_await closeCurrentQuietly();
        throw CrispChatException(CrispChatFailure::startupFailed);
    }
    // Another website, or no usable window: the old windows must close first, and a failure to
    // close them stops the open.
    co_await closeAll();
    co_await openFresh(std::move(websiteId), attempt);
}

QCoro::Task<void> DesktopCrispChatDriver::openFresh(std::string websiteId, int attempt)
{
    // A reset still writing its flag must land before the new page reads it.
    QCoro::Task<void> drained = serialize<void>([]() -> QCoro::Task<void> { co_return; });
    // The queue runs its tasks in order, so this empty one finishes only after the work queued
    // before it.
    co_await guardStep(std::move(drained), kStepLimit, CrispChatFailure::resetFailed);
    checkAttempt(attempt, nullptr);
    const bool available =
        co_await guardStep(m_collaborators.windows.isAvailable(), kStepLimit,
                           CrispChatFailure::startupFailed, CrispChatFailure::startupTimeout);
    checkAttempt(attempt, nullptr);
    if (!available)
        throw CrispChatException(CrispChatFailure::webView2Unavailable);

    const QString cache = m_collaborators.cacheDirectory;
    // A relative path would depend on the working directory, so it is refused just like an empty
    // one.
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache))
        throw CrispChatException(CrispChatFailure::profileUnavailable);
    // The hash gives a fixed-length folder name of 64 hex digits, whatever characters the website
    // id contains.
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::fromStdString(websiteId), QCryptographicHash::Sha256)
            .toHex());
    const QString profile =
        QDir(cache).filePath(QStringLiteral("crisp/") + digest + QStringLiteral("/webview2"));
    // Writing and flushing one byte shows that the profile folder accepts files before a web view
    // is started on it.
    QFile check(QDir(profile).filePath(QStringLiteral(".write-check")));
    if (!QDir().mkpath(profile) || !check.open(QIODevice::WriteOnly) ||
        check.write(QByteArray(1, '\0')) != 1 || !check.flush())
        throw CrispChatException(CrispChatFailure::profileUnavailable);
    check.close();
    check.remove();

    const std::string resetKey = kCrispResetKeyPrefix + websiteId;
    QCoro::Task<bool> reading = serialize<bool>(
        [&preferences = m_collaborators.preferences, resetKey]() -> QCoro::Task<bool> {
            co_return preferences.getBool(resetKey).value_or(false);
        });
    const bool resetPending =
        co_await guardStep(std::move(reading), kStepLimit, CrispChatFailure::resetFailed);
    checkAttempt(attempt, nullptr);

    QTemporaryDir temporary(QDir::temp().filePath(QStringLiteral("qmv_crisp_XXXXXX")));
    // The page must outlive this function, so the folder is removed by hand: here when a step
    // fails before registration, later by the closed event.
    temporary.setAutoRemove(false);
    QFile page(QDir(temporary.path()).filePath(QStringLiteral("index.html")));
    if (!temporary.isValid() || !page.open(QIODevice::WriteOnly) ||
        page.write(crispChatPage(websiteId, resetPending).toUtf8()) < 0 || !page.flush()) {
        QDir(temporary.path()).removeRecursively();
        throw CrispChatException(CrispChatFailure::startupFailed);
    }
    page.close();

    CrispWindowConfig config;
    config.title = QStringLiteral("在线客服");
    config.userDataFolder = profile;
    std::shared_ptr<CrispWebViewWindow> webview;
    try {
        webview =
            co_await guardStep(m_collaborators.windows.create(std::move(config)), kLongStepLimit,
                               CrispChatFailure::startupFailed, CrispChatFailure::startupTimeout);
    } catch (...) {
        QDir(temporary.path()).removeRecursively();
        throw;
    }
    // Registered before the attempt is checked, so that a window created for an overtaken open can
    // be closed through closeWindow like the others.
    const std::shared_ptr<Window> window =
        registerWindow(webview, websiteId, temporary.path(),
                       resetPending ? std::optional(resetKey) : std::nullopt);
    // Needed before the filter is installed, which compares each address with it.
    window->page = QUrl::fromLocalFile(page.fileName());
    // Failures are noted here and handled after the try block, since closing the window needs
    // co_await.
    std::optional<CrispChatFailure> failure;
    try {
        checkAttempt(attempt, window);
        // Installed before launch so that the first navigation is filtered too. The weak pointer
        // avoids a cycle, as the window owns the web view that holds this filter.
        webview->setNavigationFilter(
            [this, alive = m_alive, weak = std::weak_ptr(window)](const QString& url) {
                const std::shared_ptr<Window> current = weak.lock();
                // The alive flag has to be tested before liveCurrent, which reads the driver's
                // members.
                if (!*alive || !current || current != liveCurrent())
                    return false;
                const CrispNavigation kind = classifyCrispNavigation(url, current->page);
                if (kind == CrispNavigation::external && !current->openingExternal) {
                    current->openingExternal = true;
                    // The lambda captures nothing and takes its data as parameters, which are
                    // copied into the coroutine and stay valid after the filter has returned.
                    reactive::spawn(
                        [](std::shared_ptr<Window> window, Collaborators collaborators,
                           QUrl target) -> QCoro::Task<void> {
                            bool opened = false;
                            try {
                                opened = co_await collaborators.openExternal(target);
                            } catch (...) {
                            }
                            window->openingExternal = false;
                            // The window may have closed while the link was being opened, so the
                            // notice is shown only if it is still there.
                            if (!opened && !window->closed)
                                co_await window->webview->evaluate(
                                    "alert('无法打开外部链接，请复制链接后在浏览器打开。')");
                        }(current, m_collaborators, QUrl(url)),
                        "DesktopCrispChatDriver.openExternal");
                }
                // External links are refused inside the window even when they were just handed to
                // the outside.
                return kind == CrispNavigation::internal;
            });
        co_await guardStep(webview->launch(window->page), kLongStepLimit,
                           CrispChatFailure::startupFailed, CrispChatFailure::startupTimeout);
        co_await waitForBootstrap(attempt, window);
    } catch (const CrispChatException& error) {
        failure = error.kind();
    } catch (...) {
        failure = CrispChatFailure::startupFailed;
    }
    if (failure) {
        try {
            co_await closeWindow(window);
        } catch (const CrispChatException&) {
            // Quietly: the open reports its own failure.
        }
        throw CrispChatException(*failure);
    }
}

// Polls the page until its own script has run, with one 10-second budget for all rounds. A newer
// attempt, a closing window or a load error ends the wait early.
QCoro::Task<void> DesktopCrispChatDriver::waitForBootstrap(int attempt,
                                                           std::shared_ptr<Window> window)
{
    const reactive::Milliseconds until = m_collaborators.timers.now() + kLongStepLimit;
    while (m_collaborators.timers.now() < until) {
        checkAttempt(attempt, window);
        if (window->loadFailed)
            throw CrispChatException(CrispChatFailure::startupFailed);
        const reactive::Milliseconds left = until - m_collaborators.timers.now();
        // Each query gets at most what is left of the budget: with 2 seconds remaining, its limit
        // is 2 seconds instead of 5.
        const QString answer =
            co_await guardStep(window->webview->evaluate("window.__xbCrispBootstrap?'loaded':''"),
                               std::min(kStepLimit, left), CrispChatFailure::startupFailed,
                               CrispChatFailure::startupTimeout);
        if (answer == u"loaded")
            co_return;
        co_await m_collaborators.timers.sleep(
            std::min(kBootstrapPoll, until - m_collaborators.timers.now()));
    }
    throw CrispChatException(CrispChatFailure::startupTimeout);
}

// Makes the window current and connects its events. The callbacks hold weak pointers, because the
// window owns the web view that stores them.
std::shared_ptr<DesktopCrispChatDriver::Window>
DesktopCrispChatDriver::registerWindow(std::shared_ptr<CrispWebViewWindow> webview,
                                       std::string websiteId, QString folder,
                                       std::optional<std::string> resetKey)
{
    auto window = std::make_shared<Window>();
    window->webview = std::move(webview);
    window->websiteId = std::move(websiteId);
    window->folder = std::move(folder);
    window->resetKey = std::move(resetKey);
    m_windows.insert(window);
    m_current = window;
    const std::weak_ptr<Window> weak = window;
    // Errors from a window that is already closing are ignored. Otherwise waitForBootstrap fails
    // on its next round, or a later open reloads the page.
    window->webview->onLoadError([weak] {
        if (const auto live = weak.lock(); live && !live->closed && !live->closing) {
            live->loadFailed = true;
            live->sessionReady = false;
        }
    });
    window->webview->onClosed([this, alive = m_alive, weak] {
        const auto live = weak.lock();
        if (!live || live->closed)
            return;
        // Set first, so a repeated event returns above and the clean-up runs once.
        live->closed = true;
        QDir(live->folder).removeRecursively();
        live->nativeClose.complete();
        // The folder and the waiters are dealt with even after the driver is destroyed; only the
        // part below needs its members.
        if (!*alive)
            return;
        if (m_current == live)
            m_current.reset();
        m_windows.erase(live);
    });
    return window;
}

// Gives the session id, or nothing while the page has none yet, in which case the caller can ask
// again. A page that failed to load throws sessionNotReady.
QCoro::Task<std::optional<std::string>> DesktopCrispChatDriver::readSessionId()
{
    const std::shared_ptr<Window> window = liveCurrent();
    if (!window)
        throw CrispChatException(CrispChatFailure::windowClosed);
    if (window->loadFailed)
        throw CrispChatException(CrispChatFailure::sessionNotReady);
    // One query tells three cases apart: the marker for a client script that failed to load, an
    // id, or empty text while not ready.
    const QString answer = co_await guardStep(
        window->webview->evaluate("window.__xbCrispLoadFailed?'__xb_load_failed__':"
                                  "(window.__xbCrispReady?String(window.__xbCrispSession||''):'')"),
        kStepLimit, CrispChatFailure::sessionNotReady);
    if (answer == u"__xb_load_failed__") {
        window->sessionReady = false;
        throw CrispChatException(CrispChatFailure::sessionNotReady);
    }
    if (answer.isEmpty() || answer == u"null") {
        window->sessionReady = false;
        co_return std::nullopt;
    }
    // The page reports an id only after carrying out its pending reset, so the flag may go now.
    // Had the window closed earlier, the flag would remain and the next new page would reset
    // again.
    if (window->resetKey) {
        QCoro::Task<bool> removal =
            serialize<bool>([&preferences = m_collaborators.preferences,
                             key = *window->resetKey]() -> QCoro::Task<bool> {
                co_return co_await preferences.remove(key);
            });
        const bool removed =
            co_await guardStep(std::move(removal), kStepLimit, CrispChatFailure::resetFailed);
        if (!removed)
            throw CrispChatException(CrispChatFailure::resetFailed);
        window->resetKey.reset();
    }
    // Set last: if removing the flag fails, the session stays not ready and the next open reloads
    // the page.
    window->sessionReady = true;
    co_return answer.toStdString();
}

QCoro::Task<void> DesktopCrispChatDriver::setSessionData(std::string key, std::string value)
{
    const std::shared_ptr<Window> window = liveCurrent();
    if (!window)
        throw CrispChatException(CrispChatFailure::windowClosed);
    // Both values pass through jsonText, so quotes in them cannot break the script, and they are
    // filled in together, so a %2 inside the key is left alone.
    QString script =
        QStringLiteral("(function(){try{$crisp.push(['set','session:data',[[%1,%2]]]);")
            .arg(crisp_desktop::jsonText(key), crisp_desktop::jsonText(value));
    // This key also fills the chat's user fields. The nickname is the part before the first @, so
    // ann@x gives ann; without an @, find returns npos and the whole value is used.
    if (key == "Email") {
        const std::string nickname = value.substr(0, value.find('@'));
        script += QStringLiteral("$crisp.push(['set','user:email',[%1]]);"
                                 "$crisp.push(['set','user:nickname',[%2]]);")
                      .arg(crisp_desktop::jsonText(value), crisp_desktop::jsonText(nickname));
    }
    // The function wrapper allows return, and an exception in the page comes back as failed
    // instead of as a script error.
    script += QStringLiteral("return 'ok';}catch(e){return 'failed';}})()");
    bool ok = false;
    try {
        ok = co_await guardStep(window->webview->evaluate(script), kStepLimit,
                                CrispChatFailure::sessionDataFailed) == u"ok";
    } catch (const CrispChatException&) {
        ok = false;
    }
    if (!ok) {
        co_await closeCurrentQuietly();
        throw CrispChatException(CrispChatFailure::sessionDataFailed);
    }
}

QCoro::Task<void> DesktopCrispChatDriver::showChat()
{
    // Remembered without raising it: showing the chat cancels nothing, but must notice a newer
    // open or reset.
    const int attempt = m_attempt;
    const std::shared_ptr<Window> window = liveCurrent();
    if (!window)
        throw CrispChatException(CrispChatFailure::windowClosed);
    bool ok = false;
    try {
        // The value of the last expression is the script's result, so ok comes back only if the
        // statements before it did not throw.
        ok = co_await guardStep(
                 window->webview->evaluate(
                     "document.getElementById('xb-status').textContent='';"
                     "$crisp.push(['do','chat:show']);$crisp.push(['do','chat:open']);'ok'"),
                 kStepLimit, CrispChatFailure::sessionDataFailed) == u"ok";
    } catch (const CrispChatException&) {
        ok = false;
    }
    if (!ok) {
        // After a newer request the current window may belong to that request, so it is left open.
        if (attempt == m_attempt)
            co_await closeCurrentQuietly();
        throw CrispChatException(CrispChatFailure::sessionDataFailed);
    }
}

QCoro::Task<void> DesktopCrispChatDriver::reset(std::string websiteId)
{
    // Makes a running open fail its next checkAttempt.
    const int attempt = ++m_attempt;
    // Marked before the first wait, so no other call can pick up one of these windows while the
    // flag is being stored.
    for (const auto& window : m_windows)
        window->closing = true;
    m_current.reset();
    std::optional<CrispChatFailure> failure;
    // Without a website id there is no flag to store, and the reset only closes the windows.
    if (!websiteId.empty()) {
        try {
            QCoro::Task<bool> storing =
                serialize<bool>([&preferences = m_collaborators.preferences,
                                 key = kCrispResetKeyPrefix + websiteId]() -> QCoro::Task<bool> {
                    co_return co_await preferences.setBool(key, true);
                });
            const bool stored =
                co_await guardStep(std::move(storing), kStepLimit, CrispChatFailure::resetFailed);
            if (!stored)
                failure = CrispChatFailure::resetFailed;
        } catch (const CrispChatException& error) {
            failure = error.kind();
        }
        if (!failure && attempt != m_attempt)
            failure = CrispChatFailure::cancelled;
    }
    // Runs even if storing the flag failed; the earlier failure is kept and reported in preference
    // to one from closing.
    try {
        co_await closeAll();
    } catch (const CrispChatException& error) {
        failure = failure.value_or(error.kind());
    }
    if (failure)
        throw CrispChatException(*failure);
    if (attempt != m_attempt)
        throw CrispChatException(CrispChatFailure::cancelled);
}

// Asks the web view to close and then waits for the native closed event, each for up to 3 seconds.
// After a timeout the window stays in m_windows, so a later closeAll tries it again.
QCoro::Task<void> DesktopCrispChatDriver::closeWindow(std::shared_ptr<Window> window)
{
    window->closing = true;
    if (m_current == window)
        m_current.reset();
    // For a window that has already closed, nativeClose is complete and the wait below has nothing
    // left to wait for.
    if (!window->closed)
        co_await guardStep(window->webview->close(), kCloseLimit, CrispChatFailure::closeFailed);
    co_await guardStep(window->nativeClose.future(), kCloseLimit, CrispChatFailure::closeFailed);
}

QCoro::Task<void> DesktopCrispChatDriver::closeAll()
{
    std::optional<CrispChatFailure> first;
    // The copy keeps the loop valid while closed events erase entries. One failure does not stop
    // the rest, and the first is thrown at the end.
    for (const auto& window : std::set(m_windows)) {
        try {
            co_await closeWindow(window);
        } catch (const CrispChatException& error) {
            first = first.value_or(error.kind());
        }
    }
    if (first)
        throw CrispChatException(*first);
}

QCoro::Task<void> DesktopCrispChatDriver::closeCurrentQuietly()
{
    if (!m_current)
        co_return;
    try {
        // closeWindow takes its own copy of the pointer, so the window stays alive when m_current
        // is reset inside.
        co_await closeWindow(m_current);
    } catch (const CrispChatException&) {
        // Quietly: the caller already reports its own failure.
    }
}

} // namespace xbpanel
