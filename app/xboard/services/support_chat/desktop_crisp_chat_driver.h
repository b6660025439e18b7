#pragma once

#include "app/xboard/services/support_chat/crisp_support_service.h"
#include "app/xboard/services/support_chat/crisp_web_view.h"
#include "reactive/serial_task_scheduler.h"

#include <set>

namespace settings {
class PreferenceCache;
} // namespace settings

namespace xbpanel {

enum class CrispNavigation { internal, external, blocked };

// Where a link inside the chat may go: the page itself stays, http(s) and mail links open
// outside, everything else is blocked.
[[nodiscard]] CrispNavigation classifyCrispNavigation(const QString& url, const QUrl& pageUrl);

// The chat page for a website; a pending reset makes the page drop the previous session.
[[nodiscard]] QString crispChatPage(const std::string& websiteId, bool resetPending);

// Owns the chat's web-view windows: one per open, its own profile folder per website, a local
// page that loads the chat client, and the clean-up of every window a newer request replaced.
// Every step is time-limited and fails with a CrispChatException. Main thread only.
class DesktopCrispChatDriver final : public CrispChatDriver {
public:
    struct Collaborators {
        CrispWebViewFactory& windows;
        reactive::TimerService& timers;
        settings::PreferenceCache& preferences;
        // The window plugin's "focusBorrowedWindow" with {"handle": handle}.
        std::function<QCoro::Task<void>(std::uintptr_t handle)> focusWindow;
        std::function<QCoro::Task<bool>(const QUrl&)> openExternal;
        // The application's cache folder; must be absolute.
        QString cacheDirectory;
    };

    static constexpr reactive::Milliseconds kStepLimit{5'000};
    static constexpr reactive::Milliseconds kLongStepLimit{10'000};
    static constexpr reactive::Milliseconds kCloseLimit{3'000};
    static constexpr reactive::Milliseconds kBootstrapPoll{100};

    explicit DesktopCrispChatDriver(Collaborators collaborators);
    ~DesktopCrispChatDriver() override;

    QCoro::Task<void> open(std::string websiteId) override;
    QCoro::Task<void> reset(std::string websiteId) override;
    QCoro::Task<std::optional<std::string>> readSessionId() override;
    QCoro::Task<void> setSessionData(std::string key, std::string value) override;
    QCoro::Task<void> showChat() override;
    QCoro::Task<void> closeCurrentQuietly() override;

    [[nodiscard]] std::size_t liveWindows() const { return m_windows.size(); }

    struct Window;

private:
    template <typename T>
    QCoro::Task<T> guardStep(QCoro::Task<T> step, reactive::Milliseconds limit,
                             CrispChatFailure failure,
                             std::optional<CrispChatFailure> timeoutKind = std::nullopt);
    void checkAttempt(int attempt, const std::shared_ptr<Window>& window) const;
    // The driver's preference reads and writes, one at a time in the order asked, so that a
    // reset's flag and a session's removal of it never overtake each other.
    template <typename T>
    QCoro::Task<T> serialize(std::function<QCoro::Task<T>()> action)
    {
        return m_preferenceQueue.run<T>(std::move(action));
    }
    QCoro::Task<void> openFresh(std::string websiteId, int attempt);
    QCoro::Task<void> waitForBootstrap(int attempt, std::shared_ptr<Window> window);
    QCoro::Task<void> closeWindow(std::shared_ptr<Window> window);
    QCoro::Task<void> closeAll();
    std::shared_ptr<Window> registerWindow(std::shared_ptr<CrispWebViewWindow> webview,
                                           std::string websiteId, QString folder,
                                           std::optional<std::string> resetKey);
    [[nodiscard]] std::shared_ptr<Window> liveCurrent() const;

    Collaborators m_collaborators;
    std::set<std::shared_ptr<Window>> m_windows;
    std::shared_ptr<Window> m_current;
    int m_attempt = 0;
    reactive::SerialTaskScheduler m_preferenceQueue;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace xbpanel
