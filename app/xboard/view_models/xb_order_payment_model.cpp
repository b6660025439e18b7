/*
 * Reads one order, merges each answer into the shown one, polls while it is open and carries out
 * pay, cancel and check. load() and refreshStatus() get their reads from fetchOrder(), which
 * shares the one in flight, and drop a result once isCurrent() fails. Actions note the context
 * version before they suspend and stop if resetContext() or dispose() has raised it. An applied
 * read is followed by changed(), onPaid() and syncPolling(). The model may be destroyed during a
 * co_await, so the lifetime watch has to be checked before a member is touched again.
 */
#include "app/xboard/view_models/xb_order_payment_model.h"

#include "reactive/spawn.h"

#include <utility>

namespace xbpanel {

namespace {

constexpr char kOrderReadOperation[] = "getOrder";
constexpr char kOrderUnreadMessage[] = "暂未获取到订单信息，请稍后重试。";

XbDomainError unexpectedOrderRead(const char* message)
{
    return xboard::UnexpectedError{message, kOrderReadOperation};
}

// Copies the error so that it outlives the catch block. A domain error keeps its type for whoever
// inspects loadError(); another exception keeps only its text, since copying it through the base
// reference would slice it.
std::shared_ptr<const std::exception> storedError(const std::exception& error)
{
    if (const auto* domain = dynamic_cast<const XbDomainError*>(&error))
        return std::make_shared<XbDomainError>(*domain);
    return std::make_shared<std::runtime_error>(error.what());
}

// Only a web address may leave for the browser: a panel answer must not start a local handler.
bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

// Nothing is read here. m_loading starts as true, so actionsLocked() holds until a load() has
// finished.
XbOrderPaymentModel::XbOrderPaymentModel(std::string tradeNo, XbOrderPaymentPorts ports,
                                         bool inForeground)
    : m_tradeNo(std::move(tradeNo)), m_ports(std::move(ports)), m_guard([this] { changed(); }),
      m_appResumed(inForeground)
{}

XbOrderPaymentModel::~XbOrderPaymentModel()
{
    dispose();
}

// Picks one of the two orders whole, never a mix of their fields. Shown Processing with incoming
// Pending keeps the shown one; shown Pending with incoming Processing takes the new one. A change
// between two closed statuses is let through. Both must be the same order, which resetContext()
// ensures by clearing m_order when the page moves on.
OrderDetail XbOrderPaymentModel::mergeStatus(const std::optional<OrderDetail>& shown,
                                             OrderDetail incoming)
{
    if (!shown)
        return incoming;
    const XbOrderStatus was = shown->summary.status;
    const XbOrderStatus now = incoming.summary.status;
    const bool backToOpen = !isOpenOrder(was) && isOpenOrder(now);
    const bool backToPending = was == XbOrderStatus::Processing && now == XbOrderStatus::Pending;
    return backToOpen || backToPending ? *shown : incoming;
}

XbOrderStatusToast XbOrderPaymentModel::statusToastOf(const XbOrderAnswer& answer)
{
    if (!answer.isSuccess()) {
        const XbDomainError& error = answer.error();
        std::string message = "暂未获取到最新状态，请稍后重新检测。";
        if (error.is<xboard::NetworkError>())
            message = "请检查网络后重新检测。";
        else if (error.is<xboard::UnauthorizedError>())
            message = "登录已失效，请重新登录。";
        return {"检测失败", message, XbToastTone::Error, XbOrderGlyph::CloudOff};
    }
    // A successful answer without an order counts as still pending. refreshStatus() does not
    // produce one: it turns an empty answer into a failure.
    const XbOrderStatus status =
        answer.value() ? answer.value()->summary.status : XbOrderStatus::Pending;
    switch (status) {
    case XbOrderStatus::Pending:
        return {"订单仍待支付", "若已完成付款，请稍后再试。", XbToastTone::Warning,
                XbOrderGlyph::Clock};
    case XbOrderStatus::Processing:
        return {"开通中", "付款已确认，正在开通服务，请勿重复支付。", XbToastTone::Info,
                XbOrderGlyph::Hourglass};
    case XbOrderStatus::Cancelled:
        return {"订单已取消", "如需购买，请重新创建订单。", XbToastTone::Neutral,
                XbOrderGlyph::Cancelled};
    case XbOrderStatus::Completed:
        return {"支付成功", "正在刷新套餐与节点信息。", XbToastTone::Success,
                XbOrderGlyph::CheckCircle};
    case XbOrderStatus::Discounted:
        return {"订单已折抵", "正在刷新套餐与节点信息。", XbToastTone::Success,
                XbOrderGlyph::Verified};
    }
    // Reached only by a value outside the cases above. Without a default label, compilers can warn
    // when a new status is not handled.
    return {};
}

bool XbOrderPaymentModel::isMounted(const reactive::LifetimeToken::Watch& watch) const
{
    // The watch comes first: once it is dead, m_disposed is no longer there to be read.
    return watch.isAlive() && !m_disposed;
}

// Reads members, so callers check their watch before calling it. Comparing the service pointer
// drops an answer from a replaced service even if serviceChanged() has not been called yet.
bool XbOrderPaymentModel::isCurrent(const OrderRead& record) const
{
    return !m_disposed && record.contextVersion == m_contextVersion &&
           record.readVersion == m_readVersion && record.tradeNo == m_tradeNo &&
           record.service == m_ports.service();
}

bool XbOrderPaymentModel::isShownPending() const
{
    return m_order && m_order->summary.status == XbOrderStatus::Pending;
}

// A caller that finds a read in flight joins it and gets the versions stamped when that read
// began, not those of its own call. This is how raising m_readVersion makes an older read stale
// for everyone waiting on it.
reactive::SharedCompleter<XbOrderPaymentModel::OrderRead> XbOrderPaymentModel::fetchOrder()
{
    if (m_statusRequest)
        return *m_statusRequest;
    OrderRead record;
    record.contextVersion = m_contextVersion;
    record.readVersion = m_readVersion;
    record.tradeNo = m_tradeNo;
    try {
        record.service = m_ports.service();
    } catch (const std::exception&) {
        // Read as a failed read below: the service is not there.
    }
    auto read = reactive::SharedCompleter<OrderRead>::start(readOrder(std::move(record)));
    m_statusRequest = read;
    // Registered before any caller waits, so the slot is free again when they resume.
    reactive::spawn(forgetWhenDone(read), "XbOrderPaymentModel::forgetWhenDone");
    return read;
}

// Static and fed by the record alone, so it can finish after the model is gone. Each return sets
// record.result, which load() and refreshStatus() dereference without a check; a null service
// therefore becomes a failed answer here.
QCoro::Task<XbOrderPaymentModel::OrderRead> XbOrderPaymentModel::readOrder(OrderRead record)
{
    if (!record.service) {
        record.result = XbOrderAnswer::failure(unexpectedOrderRead(kOrderUnreadMessage));
        co_return record;
    }
    XbOrderAnswer answer = co_await record.service->getOrder(record.tradeNo);
    // An answer for another order must not be shown under this trade number, so it is treated as a
    // failed read.
    if (answer.isSuccess() && answer.value() && answer.value()->summary.tradeNo != record.tradeNo)
        answer = XbOrderAnswer::failure(unexpectedOrderRead("订单信息不匹配，请重新检测。"));
    record.result = std::move(answer);
    co_return record;
}

QCoro::Task<void> XbOrderPaymentModel::forgetWhenDone(reactive::SharedCompleter<OrderRead> read)
{
    const reactive::LifetimeToken::Watch watch = m_lifetime.watch();
    co_await read;
    // The slot is compared with this read because resetContext() may have emptied it and a newer
    // read may sit there now; clearing that one would allow a second read beside it.
    if (watch.isAlive() && m_statusRequest && *m_statusRequest == read)
        m_statusRequest.reset();
}

QCoro::Task<void> XbOrderPaymentModel::load(bool retry)
{
    const reactive::LifetimeToken::Watch watch = m_lifetime.watch();
    // Starting another load makes this one stale: if two overlap, only the one holding the highest
    // number applies its result.
    const long long loadVersion = ++m_loadVersion;
    m_loading = true;
    m_retrying = retry;
    m_loadError.reset();
    changed();
    std::shared_ptr<const std::exception> failure;
    try {
        const OrderRead record = co_await fetchOrder();
        if (!watch.isAlive() || !isCurrent(record) || loadVersion != m_loadVersion)
            co_return;
        // Throws for a failed answer, so that it ends in the catch below like an exception from
        // the read itself.
        const std::optional<OrderDetail> incoming = record.result->valueOrThrow();
        std::vector<PaymentMethodItem> methods;
        bool methodsFailed = false;
        // Only a pending order can be paid, so any other status leaves the method list empty and
        // nothing selected. If just the methods fail, the order is still shown and reloadMethods()
        // can fetch them later.
        if (incoming && incoming->summary.status == XbOrderStatus::Pending) {
            const XbResult<std::vector<PaymentMethodItem>> answer =
                co_await record.service->getPaymentMethods();
            // Checked again, since the order or the service may have changed during this second
            // wait.
            if (!watch.isAlive() || !isCurrent(record) || loadVersion != m_loadVersion)
                co_return;
            if (answer.isSuccess())
                methods = answer.value();
            else
                methodsFailed = true;
        }
        m_order = incoming ? std::optional(mergeStatus(m_order, *incoming)) : std::nullopt;
        m_methods = std::move(methods);
        m_methodsFailed = methodsFailed;
        // The first method is preselected on every load; an earlier choice is not carried over.
        m_selectedMethodId = m_methods.empty() ? std::nullopt : std::optional(m_methods[0].id);
        m_loading = false;
        m_retrying = false;
        m_loadError.reset();
        m_lastCheckFailed = false;
        changed();
        onPaid();
        syncPolling();
        co_return;
    } catch (const std::exception& error) {
        failure = storedError(error);
    }
    // A superseded load leaves the flags alone: a newer load or resetContext() has set them for
    // itself.
    if (!isMounted(watch) || loadVersion != m_loadVersion)
        co_return;
    m_loadError = std::move(failure);
    m_loading = false;
    m_retrying = false;
    changed();
}

// Gives nullopt when the read went stale, which callers treat as nothing to report. A failure
// leaves the shown order as it was and does not set m_lastCheckFailed, so failed polls stay
// silent; checkStatus() sets that flag for a check by the user.
QCoro::Task<std::optional<XbOrderAnswer>> XbOrderPaymentModel::refreshStatus()
{
    const reactive::LifetimeToken::Watch watch = m_lifetime.watch();
    const OrderRead record = co_await fetchOrder();
    if (!watch.isAlive() || !isCurrent(record))
        co_return std::nullopt;
    const XbOrderAnswer& answer = *record.result;
    if (!answer.isSuccess())
        co_return answer;
    if (!answer.value())
        co_return XbOrderAnswer::failure(unexpectedOrderRead("暂未获取到最新订单状态。"));
    m_order = mergeStatus(m_order, *answer.value());
    m_lastCheckFailed = false;
    changed();
    onPaid();
    syncPolling();
    // The merged order is returned, not the raw answer: if the page shows Completed and the read
    // says Pending, the toast speaks of Completed.
    co_return XbOrderAnswer::success(m_order);
}

// For use after an action, when a read already in flight may carry the status from before it. With
// that read stamped 4, raising m_readVersion to 5 makes it stale; it is then waited out, so that
// the new read does not run beside it.
QCoro::Task<std::optional<XbOrderAnswer>> XbOrderPaymentModel::refreshStatusNow()
{
    const reactive::LifetimeToken::Watch watch = m_lifetime.watch();
    const long long context = m_contextVersion;
    ++m_readVersion;
    if (m_statusRequest) {
        // A copy, because forgetWhenDone() empties the slot while this coroutine waits.
        const reactive::SharedCompleter<OrderRead> inFlight = *m_statusRequest;
        co_await inFlight;
    }
    if (!isMounted(watch) || context != m_contextVersion)
        co_return std::nullopt;
    co_return co_await refreshStatus();
}

void XbOrderPaymentModel::syncPolling()
{
    if (!m_order)
        return;
    const bool wanted = m_appResumed && isOpenOrder(m_order->summary.status);
    if (!wanted)
        m_pollTimer.cancel();
    else if (!m_pollTimer.isPending())
        schedulePoll();
}

void XbOrderPaymentModel::schedulePoll()
{
    m_pollTimer = m_ports.timers->schedule(kPollInterval, [this] { pollTick(); });
}

void XbOrderPaymentModel::pollTick()
{
    // Armed before the read, so polling goes on when this tick is skipped. Armed afterwards, it
    // could revive a timer that syncPolling() had just cancelled because the order closed.
    schedulePoll();
    const bool free = !m_loading && !m_checking && !m_statusRequest;
    // pay() holds the guard for as long as the QR dialog is open, which is when the payment is
    // expected. Without the exception for the dialog, polling would pause just then.
    if (free && (!busy() || m_qrDialogOpen))
        reactive::spawn(refreshStatus(), "XbOrderPaymentModel::poll");
}

void XbOrderPaymentModel::onPaid()
{
    if (m_paidHandled || !m_order || !isPaidOrder(m_order->summary.status))
        return;
    // Set before the call, so that a follow-up leading back here does not run twice.
    // resetContext() clears it for the next order.
    m_paidHandled = true;
    if (m_ports.paidFollowUp)
        m_ports.paidFollowUp();
}

QCoro::Task<void> XbOrderPaymentModel::checkStatus()
{
    if (actionsLocked())
        co_return;
    const reactive::LifetimeToken::Watch watch = m_lifetime.watch();
    const long long context = m_contextVersion;
    closeStatusToast();
    // The check does not go through m_guard; this flag is what locks the other actions and holds
    // back polls until the answer is in.
    m_checking = true;
    m_lastCheckFailed = false;
    changed();
    const std::optional<XbOrderAnswer> answer = co_await refreshStatus();
    // After a reset the flag was already cleared, and may by now belong to a newer check, so it is
    // not touched.
    if (!isMounted(watch) || context != m_contextVersion)
        co_return;
    m_checking = false;
    if (answer && !answer->isSuccess())
        m_lastCheckFailed = true;
    changed();
    if (answer)
        showStatusToast(*answer);
}

QCoro::Task<void> XbOrderPaymentModel::pay()
{
    if (actionsLocked() || !isShownPending())
        co_return;
    // Noted before the guarded work starts, so a reset at any later point is noticed.
    const long long context = m_contextVersion;
    (void)co_await m_guard.runGuarded<XbNothing>(
        [this, context, method = m_selectedMethodId.value_or(std::string())] {
            return payGuarded(context, method);
        });
}

QCoro::Task<XbNothing> XbOrderPaymentModel::payGuarded(long long context, std::string method)
{
    const reactive::LifetimeToken::Watch watch = m_lifetime.watch();
    // Held here for the whole call, so a service replaced meanwhile lives until its answer has
    // arrived.
    const std::shared_ptr<client::XboardService> service = m_ports.service();
    const XbResult<CheckoutOutcomeUi> result = co_await service->checkout(m_tradeNo, method);
    if (!isMounted(watch) || context != m_contextVersion)
        co_return XbNothing{};
    if (!result.isSuccess()) {
        const XbDomainError& error = result.error();
        // An unconfirmed error is not worded as a failed payment; the forced read below shows
        // where the order stands.
        const bool unconfirmed = error.is<XbUnconfirmed>();
        showShortToast(unconfirmed ? error.userMessage()
                                   : "支付失败：" + error.userMessage("请稍后重试"));
        if (unconfirmed)
            (void)co_await refreshStatusNow();
        co_return XbNothing{};
    }
    const CheckoutOutcomeUi& outcome = result.value();
    if (const auto* failed = std::get_if<CheckoutFailed>(&outcome)) {
        showShortToast("支付失败：" + failed->message);
    } else if (std::holds_alternative<CheckoutPaid>(outcome)) {
        // The checkout's word is not shown directly: the order is read again and the toast reports
        // the status found there.
        const std::optional<XbOrderAnswer> answer = co_await refreshStatusNow();
        if (answer && isMounted(watch) && context == m_contextVersion)
            showStatusToast(*answer);
    } else if (const auto* qr = std::get_if<CheckoutQrCode>(&outcome)) {
        co_await showQrDialog(qr->content);
    } else if (const auto* redirect = std::get_if<CheckoutRedirect>(&outcome)) {
        // Strict parsing makes a malformed address invalid instead of repairing it, and the test
        // below then stops before openLink is called. Nothing is read after a redirect: polling,
        // the return to the foreground or a check finds the payment.
        const QUrl url(QString::fromStdString(redirect->url), QUrl::StrictMode);
        if (!isWebAddress(url) || !m_ports.openLink || !m_ports.openLink(url))
            showShortToast("无法打开支付页面");
        else
            showShortToast("已打开支付页面，完成后返回点「检测支付状态」");
    }
    co_return XbNothing{};
}

QCoro::Task<void> XbOrderPaymentModel::showQrDialog(std::string content)
{
    const reactive::LifetimeToken::Watch watch = m_lifetime.watch();
    const long long context = m_contextVersion;
    m_qrDialogOpen = true;
    changed();
    std::exception_ptr failure;
    try {
        co_await m_ports.showQrDialog(std::move(content));
    } catch (...) {
        // Kept until the flag has been lowered. Left raised, it would let polls through during
        // later actions that have no dialog.
        failure = std::current_exception();
    }
    if (!watch.isAlive())
        co_return;
    // In a newer context the flag has already been reset and may stand for another dialog.
    if (context == m_contextVersion && (!failure || !m_disposed)) {
        m_qrDialogOpen = false;
        changed();
    }
    if (failure)
        std::rethrow_exception(failure);
    if (!isMounted(watch) || context != m_contextVersion)
        co_return;
    // The dialog closes without saying whether the user paid, so the order is read to find out.
    const std::optional<XbOrderAnswer> answer = co_await refreshStatusNow();
    if (answer && isMounted(watch) && context == m_contextVersion)
        showStatusToast(*answer);
}

QCoro::Task<void> XbOrderPaymentModel::cancel()
{
    if (actionsLocked() || !isShownPending())
        co_return;
    const reactive::LifetimeToken::Watch watch = m_lifetime.watch();
    const long long context = m_contextVersion;
    const bool confirmed = co_await m_ports.confirmCancel();
    // The question is asked outside the guard, so polls and other actions go on meanwhile.
    // Everything is tested again: a poll may have found the order Processing while the user was
    // deciding.
    if (!confirmed || !isMounted(watch) || context != m_contextVersion || actionsLocked() ||
        !isShownPending())
        co_return;
    std::function<QCoro::Task<XbNothing>()> action = [this, context] {
        return cancelGuarded(context);
    };
    (void)co_await m_guard.runGuarded<XbNothing>(std::move(action));
}

QCoro::Task<XbNothing> XbOrderPaymentModel::cancelGuarded(long long context)
{
    const reactive::LifetimeToken::Watch watch = m_lifetime.watch();
    const std::shared_ptr<client::XboardService> service = m_ports.service();
    const XbResult<bool> result = co_await service->cancelOrder(m_tradeNo);
    if (!isMounted(watch) || context != m_contextVersion)
        co_return XbNothing{};
    if (result.isSuccess()) {
        // Shown as cancelled at once, without waiting for another read. If the read below still
        // says Pending, mergeStatus() keeps Cancelled.
        OrderDetail cancelled = *m_order;
        cancelled.summary.status = XbOrderStatus::Cancelled;
        m_order = std::move(cancelled);
        changed();
        syncPolling();
        showStatusToast(XbOrderAnswer::success(m_order));
        (void)co_await refreshStatusNow();
        co_return XbNothing{};
    }
    const XbDomainError& error = result.error();
    const bool unconfirmed = error.is<XbUnconfirmed>();
    showShortToast(unconfirmed ? error.userMessage()
                               : "取消失败：" + error.userMessage("请稍后重试"));
    if (unconfirmed)
        (void)co_await refreshStatusNow();
    co_return XbNothing{};
}

QCoro::Task<void> XbOrderPaymentModel::reloadMethods()
{
    if (actionsLocked())
        co_return;
    const long long context = m_contextVersion;
    std::function<QCoro::Task<XbNothing>()> action = [this, context] {
        return reloadMethodsGuarded(context);
    };
    (void)co_await m_guard.runGuarded<XbNothing>(std::move(action));
}

QCoro::Task<XbNothing> XbOrderPaymentModel::reloadMethodsGuarded(long long context)
{
    const reactive::LifetimeToken::Watch watch = m_lifetime.watch();
    const std::shared_ptr<client::XboardService> service = m_ports.service();
    const XbResult<std::vector<PaymentMethodItem>> answer = co_await service->getPaymentMethods();
    if (!isMounted(watch) || context != m_contextVersion)
        co_return XbNothing{};
    if (answer.isSuccess()) {
        m_methods = answer.value();
        m_methodsFailed = false;
        m_selectedMethodId = m_methods.empty() ? std::nullopt : std::optional(m_methods[0].id);
    } else {
        // The previous list and selection stay in place; only the failure is flagged.
        m_methodsFailed = true;
    }
    changed();
    co_return XbNothing{};
}

void XbOrderPaymentModel::selectMethod(const std::string& id)
{
    // Refused during an action, so the selection on the page stays the one the payment was started
    // with.
    if (actionsLocked())
        return;
    m_selectedMethodId = id;
    changed();
}

void XbOrderPaymentModel::setForeground(bool resumed)
{
    m_appResumed = resumed;
    if (!resumed) {
        // No polls in the background, and no status toast either: showStatusToast() refuses while
        // m_appResumed is false.
        m_pollTimer.cancel();
        closeStatusToast();
        return;
    }
    if (!m_order || !isOpenOrder(m_order->summary.status))
        return;
    // Read at once instead of up to 5 s later, since the user may be returning from the browser
    // after paying. As in pollTick(), an open QR dialog does not hold this back.
    if (!busy() || m_qrDialogOpen)
        reactive::spawn(refreshStatus(), "XbOrderPaymentModel::resume");
    syncPolling();
}

void XbOrderPaymentModel::loginChanged()
{
    // Unlike the two methods below, this starts no load: the page keeps the error until someone
    // calls load() again.
    resetContext(XbDomainError(xboard::UnauthorizedError{"登录状态已变化，请重新打开订单。"}));
}

QCoro::Task<void> XbOrderPaymentModel::serviceChanged()
{
    resetContext(std::nullopt);
    co_await load();
}

QCoro::Task<void> XbOrderPaymentModel::showOrder(std::string tradeNo)
{
    if (tradeNo == m_tradeNo)
        co_return;
    // Changed before the reset, whose changed() call makes the page read the new number together
    // with the emptied state.
    m_tradeNo = std::move(tradeNo);
    resetContext(std::nullopt);
    co_await load();
}

// Raising all three counters makes suspended loads, reads and actions drop their results. An old
// read is not stopped, only taken out of the slot, so the new context can start its own. m_guard
// is left alone, so busy() still reflects an action begun before the reset.
void XbOrderPaymentModel::resetContext(std::optional<XbDomainError> error)
{
    ++m_contextVersion;
    ++m_readVersion;
    ++m_loadVersion;
    m_statusRequest.reset();
    m_pollTimer.cancel();
    closeStatusToast();
    m_order.reset();
    m_methods.clear();
    m_methodsFailed = false;
    m_selectedMethodId.reset();
    m_loading = false;
    m_retrying = false;
    m_checking = false;
    m_lastCheckFailed = false;
    m_paidHandled = false;
    m_qrDialogOpen = false;
    m_loadError = error ? std::make_shared<XbDomainError>(std::move(*error)) : nullptr;
    changed();
}

void XbOrderPaymentModel::dispose()
{
    // The destructor calls this too, so a second call has to do nothing.
    if (m_disposed)
        return;
    ++m_contextVersion;
    m_pollTimer.cancel();
    closeStatusToast();
    m_guard.dispose();
    m_disposed = true;
}

void XbOrderPaymentModel::showStatusToast(const XbOrderAnswer& answer)
{
    if (m_disposed || !m_appResumed || !m_ports.showStatusToast)
        return;
    m_dismissToast = m_ports.showStatusToast(statusToastOf(answer));
}

void XbOrderPaymentModel::closeStatusToast()
{
    // Emptied before it is called, so closing again, even from within the dismissal, does not run
    // it twice.
    if (std::function<void()> dismiss = std::exchange(m_dismissToast, {}))
        dismiss();
}

void XbOrderPaymentModel::showShortToast(const std::string& message)
{
    if (!m_disposed && m_ports.showShortToast)
        m_ports.showShortToast(message);
}

void XbOrderPaymentModel::changed()
{
    if (!m_disposed && m_ports.changed)
        m_ports.changed();
}

} // namespace xbpanel
