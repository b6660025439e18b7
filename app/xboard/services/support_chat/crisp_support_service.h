#pragma once

#include "app/models/record/coded_exception.h"
#include "app/xboard/config/xboard_module_ports.h"
#include "app/xboard/models/xb_domain_subscription.h"
#include "app/xboard/models/xboard_codes.h"
#include "reactive/shared_completer.h"
#include "reactive/timer_service.h"

#include <QCoroTask>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace xbpanel {

enum class CrispChatFailure {
    cancelled,
    closeFailed,
    notConfigured,
    profileUnavailable,
    resetFailed,
    sessionDataFailed,
    sessionNotReady,
    startupFailed,
    startupTimeout,
    webView2Unavailable,
    webViewUnavailable,
    windowClosed,
};

class CrispChatException final : public records::CodedException {
public:
    explicit CrispChatException(CrispChatFailure kind)
        : CodedException("support chat failed", codes::kSupportChatFailed, "support chat failed",
                         std::nullopt),
          m_kind(kind)
    {}
    [[nodiscard]] CrispChatFailure kind() const { return m_kind; }

private:
    CrispChatFailure m_kind;
};

// None means the chat is open and showing.
struct CrispOpenResult {
    std::optional<CrispChatFailure> failure;
    bool operator==(const CrispOpenResult&) const = default;
};

// The steps of the chat window; each throws CrispChatException.
class CrispChatDriver {
public:
    virtual ~CrispChatDriver() = default;
    virtual QCoro::Task<void> open(std::string websiteId) = 0;
    virtual QCoro::Task<void> reset(std::string websiteId) = 0;
    virtual QCoro::Task<std::optional<std::string>> readSessionId() = 0;
    virtual QCoro::Task<void> setSessionData(std::string key, std::string value) = 0;
    virtual QCoro::Task<void> showChat() = 0;
    virtual QCoro::Task<void> closeCurrentQuietly() = 0;
};

// The platform's chat window. Without a web view (everywhere but Windows) opening fails with
// webViewUnavailable and nothing is shown; the screens then offer the chat in the browser.
[[nodiscard]] std::unique_ptr<CrispChatDriver> createPlatformCrispChatDriver();

inline constexpr char kCrispResetKeyPrefix[] = "xb_crisp_desktop_reset_";

// The support chat's page for a website, for the browser.
[[nodiscard]] QUrl crispEmbedUrl(const std::string& websiteId);
// The recovery choice of the screens: opens the chat in the browser. False when there is no
// website id or the opener could not open it.
bool openCrispInBrowser(const std::function<bool(const QUrl&)>& openLink,
                        const std::string& websiteId);

// Serialises opening and resetting the support chat, drops a pending open when the login
// changes, and feeds the signed-in user's account into the chat. Never throws. Main thread only.
class CrispSupportService final : public SupportChatResetPort {
public:
    static constexpr reactive::Milliseconds kSessionWait{15'000};
    static constexpr reactive::Milliseconds kSessionRead{2'000};
    static constexpr reactive::Milliseconds kSessionPoll{500};

    CrispSupportService(std::unique_ptr<CrispChatDriver> driver, reactive::TimerService& timers,
                        std::function<std::string()> websiteId);

    // isAlive says whether the asking screen is still there. Repeated requests while one runs
    // join it.
    QCoro::Task<CrispOpenResult> open(std::function<bool()> isAlive,
                                      std::optional<XbDomainSubscription> subscription);
    // On every sign-in and sign-out: a chat session never carries over to the next account.
    void resetSession() override;

    [[nodiscard]] bool resetPending() const { return m_resetPending; }
    // The configured website id, trimmed; empty when the chat is not configured.
    [[nodiscard]] std::string websiteId() const;

private:
    QCoro::Task<CrispOpenResult> openBody(std::string websiteId, long long generation,
                                          std::function<bool()> isAlive,
                                          std::optional<XbDomainSubscription> subscription);
    QCoro::Task<std::optional<std::string>> waitForSession(const std::function<bool()>& current);
    QCoro::Task<void> pushSessionData(const std::function<bool()>& current,
                                      const std::optional<XbDomainSubscription>& subscription);
    QCoro::Task<void> resetBody(std::string websiteId);
    QCoro::Task<void> pause(reactive::Milliseconds delay);

    std::unique_ptr<CrispChatDriver> m_driver;
    reactive::TimerService& m_timers;
    std::function<std::string()> m_websiteId;
    reactive::SharedCompleter<void> m_tail;
    std::vector<reactive::SharedCompleter<void>> m_wakeUps;
    long long m_generation = 0;
    std::optional<reactive::SharedCompleter<CrispOpenResult>> m_inFlight;
    bool m_resetPending = false;
};

// The session data lines the chat shows the support staff, in order.
[[nodiscard]] std::vector<std::pair<std::string, std::string>>
crispSessionData(const std::optional<XbDomainSubscription>& subscription);

} // namespace xbpanel
