#pragma once

#include "app/xboard/client/xboard_service.h"
#include "app/xboard/models/order_summary.h"
#include "app/xboard/models/payment_method_item.h"
#include "app/xboard/models/xb_result.h"
#include "app/xboard/view_models/order_texts.h"
#include "app/xboard/view_models/xb_submit_guard.h"
#include "app/xboard/view_models/xb_toast_request.h"

#include "reactive/lifetime_token.h"
#include "reactive/shared_completer.h"
#include "reactive/timer_service.h"

#include <QCoroTask>
#include <QUrl>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xbpanel {

// The toast that tells the user where an order stands after a check or an action.
struct XbOrderStatusToast {
    static constexpr std::chrono::milliseconds kDuration{4000};

    std::string title;
    std::string message;
    XbToastTone tone = XbToastTone::Info;
    XbOrderGlyph glyph = XbOrderGlyph::Clock;

    friend bool operator==(const XbOrderStatusToast&, const XbOrderStatusToast&) = default;
};

using XbOrderAnswer = XbResult<std::optional<OrderDetail>>;

// What the payment page needs from the world around it.
struct XbOrderPaymentPorts {
    // The panel service now in use; an order read is only applied while it still is.
    std::function<std::shared_ptr<client::XboardService>()> service;
    reactive::TimerService* timers = nullptr;
    // Opens an address in the external browser; false when it could not.
    std::function<bool(const QUrl&)> openLink;
    std::function<void(const std::string&)> showShortToast;
    // Shows a status toast and gives what closes it.
    std::function<std::function<void()>(const XbOrderStatusToast&)> showStatusToast;
    // Shows the QR code of content and completes when the dialog closes.
    std::function<QCoro::Task<void>(std::string content)> showQrDialog;
    // Asks whether to cancel the order.
    std::function<QCoro::Task<bool>()> confirmCancel;
    // Once per context after the order is paid: refresh the subscription and the profile.
    std::function<void()> paidFollowUp;
    // Any change of what the page shows.
    std::function<void()> changed;
};

// The state of the order payment page: one order read in flight at a time, a shown status that
// never moves backwards, polling every 5 s while the order is open and the application is in
// the foreground, and pay, cancel and check guarded against each other. Three counters drop
// late results: the context (reset, disposal) guards action results, the read version every
// order read (a forced read supersedes one in flight), the load version every load.
class XbOrderPaymentModel final {
public:
    static constexpr std::chrono::milliseconds kPollInterval{5000};

    XbOrderPaymentModel(std::string tradeNo, XbOrderPaymentPorts ports, bool inForeground);
    XbOrderPaymentModel(const XbOrderPaymentModel&) = delete;
    XbOrderPaymentModel& operator=(const XbOrderPaymentModel&) = delete;
    ~XbOrderPaymentModel();

    [[nodiscard]] const std::string& tradeNo() const { return m_tradeNo; }
    [[nodiscard]] const std::optional<OrderDetail>& order() const { return m_order; }
    [[nodiscard]] const std::vector<PaymentMethodItem>& methods() const { return m_methods; }
    [[nodiscard]] bool methodsFailed() const { return m_methodsFailed; }
    [[nodiscard]] const std::optional<std::string>& selectedMethodId() const
    {
        return m_selectedMethodId;
    }
    [[nodiscard]] const std::shared_ptr<const std::exception>& loadError() const
    {
        return m_loadError;
    }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool retrying() const { return m_retrying; }
    [[nodiscard]] bool checking() const { return m_checking; }
    [[nodiscard]] bool lastCheckFailed() const { return m_lastCheckFailed; }
    [[nodiscard]] bool busy() const { return m_guard.busy(); }
    [[nodiscard]] bool actionsLocked() const { return busy() || m_checking || m_loading; }
    [[nodiscard]] bool qrDialogOpen() const { return m_qrDialogOpen; }
    [[nodiscard]] bool isPolling() const { return m_pollTimer.isPending(); }
    [[nodiscard]] bool readInFlight() const { return m_statusRequest.has_value(); }

    // The shown order is kept over an incoming one that would move it backwards: terminal back
    // to open, or processing back to pending.
    [[nodiscard]] static OrderDetail mergeStatus(const std::optional<OrderDetail>& shown,
                                                 OrderDetail incoming);
    [[nodiscard]] static XbOrderStatusToast statusToastOf(const XbOrderAnswer& answer);

    QCoro::Task<void> load(bool retry = false);
    QCoro::Task<void> checkStatus();
    QCoro::Task<void> pay();
    QCoro::Task<void> cancel();
    QCoro::Task<void> reloadMethods();
    void selectMethod(const std::string& id);

    void setForeground(bool resumed);
    // The login changed: nothing of the old one may show.
    void loginChanged();
    // Another panel service: start over with it.
    QCoro::Task<void> serviceChanged();
    // Another order for the same page: nothing of the previous one may show or act.
    QCoro::Task<void> showOrder(std::string tradeNo);
    // The page is gone.
    void dispose();

private:
    struct OrderRead {
        long long contextVersion = 0;
        long long readVersion = 0;
        std::optional<XbOrderAnswer> result;
        std::shared_ptr<client::XboardService> service;
        std::string tradeNo;
    };

    [[nodiscard]] bool isMounted(const reactive::LifetimeToken::Watch& watch) const;
    [[nodiscard]] bool isCurrent(const OrderRead& record) const;
    [[nodiscard]] bool isShownPending() const;
    reactive::SharedCompleter<OrderRead> fetchOrder();
    static QCoro::Task<OrderRead> readOrder(OrderRead record);
    QCoro::Task<void> forgetWhenDone(reactive::SharedCompleter<OrderRead> read);
    QCoro::Task<std::optional<XbOrderAnswer>> refreshStatus();
    QCoro::Task<std::optional<XbOrderAnswer>> refreshStatusNow();
    QCoro::Task<XbNothing> payGuarded(long long context, std::string method);
    QCoro::Task<void> showQrDialog(std::string content);
    QCoro::Task<XbNothing> cancelGuarded(long long context);
    QCoro::Task<XbNothing> reloadMethodsGuarded(long long context);
    void syncPolling();
    void schedulePoll();
    void pollTick();
    void onPaid();
    void showStatusToast(const XbOrderAnswer& answer);
    void closeStatusToast();
    void showShortToast(const std::string& message);
    void resetContext(std::optional<XbDomainError> error);
    void changed();

    std::string m_tradeNo;
    XbOrderPaymentPorts m_ports;
    XbSubmitGuard m_guard;
    std::optional<OrderDetail> m_order;
    std::vector<PaymentMethodItem> m_methods;
    bool m_methodsFailed = false;
    std::optional<std::string> m_selectedMethodId;
    std::shared_ptr<const std::exception> m_loadError;
    bool m_loading = true;
    bool m_retrying = false;
    reactive::TimerHandle m_pollTimer;
    std::optional<reactive::SharedCompleter<OrderRead>> m_statusRequest;
    long long m_contextVersion = 0;
    long long m_readVersion = 0;
    long long m_loadVersion = 0;
    bool m_checking = false;
    bool m_lastCheckFailed = false;
    bool m_paidHandled = false;
    bool m_qrDialogOpen = false;
    bool m_appResumed = true;
    bool m_disposed = false;
    std::function<void()> m_dismissToast;
    // Last, so that it reports the model gone before anything else is destroyed.
    reactive::LifetimeToken m_lifetime;
};

} // namespace xbpanel
