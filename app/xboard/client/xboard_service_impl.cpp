/*
 * Supplies what the call templates decide with: whether a session is still current, which labels
 * may be retried or must run one at a time, which domain error an exception becomes, and how a
 * doubtful operation is checked. A stamp records the session when a call starts, and
 * isSessionCurrent compares it with the live state; invalidateSession and detach make earlier
 * stamps fail. reconcile and its helpers go back through the ordinary reads to see what the server
 * holds. Two parsers at the end turn text into cents and into base addresses.
 */
#include "app/xboard/client/xboard_service_impl.h"

#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "reactive/stack_trace.h"
#include "reactive/timer_service.h"
#include "xboard_sdk/api/models/invite_models.h"
#include "xboard_sdk/core/exceptions/xboard_exception.h"

#include <QRegularExpression>
#include <QString>
#include <QUrl>

#include <map>
#include <stdexcept>

namespace xbpanel::client {
namespace {

using xboard::NetworkErrorKind;

std::string textFormOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const xboard::XBoardException& failure) {
        return failure.text();
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "unknown error";
    }
}

// Clauses are tried in order, so a class derived from another one listed here must stand before
// it. The choice steers the engine: EndpointException and NetworkException become errors that
// runCall may retry and executeMutation doubts, while AuthException and ApiException become final
// answers. Only an exception matching no named class is reported.
XbDomainError byExceptionClass(std::exception_ptr error, const std::string& label)
{
    try {
        std::rethrow_exception(error);
    } catch (const XbDomainError& failure) {
        return failure;
    } catch (const xboard::AuthException& failure) {
        return xboard::UnauthorizedError{failure.message()};
    } catch (const xboard::EndpointException& failure) {
        return xboard::ServerError{failure.message()};
    } catch (const xboard::RequestNotDispatchedException& failure) {
        // Cancelled tells executeMutation that the request did not leave, so there is nothing to
        // look up on the server.
        return xboard::NetworkError{failure.message(), NetworkErrorKind::Cancelled};
    } catch (const xboard::NetworkException& failure) {
        return xboard::NetworkError{failure.message(), NetworkErrorKind::Unknown};
    } catch (const xboard::ApiException& failure) {
        return xboard::BusinessError{.message = failure.message(),
                                     .kind = xboard::BusinessErrorKind::Generic,
                                     .fieldErrors = std::nullopt};
    } catch (...) {
        reportSwallowed(error, "api:" + label);
        return xboard::UnexpectedError{textFormOf(error), label};
    }
}

} // namespace

void reportSwallowed(std::exception_ptr error, const std::string& where)
{
    // The trace is taken at the point of reporting, not where the exception was thrown.
    SentryBootstrap::captureSwallowed(error, reactive::StackTrace::capture().text(), where);
}

std::shared_ptr<XboardServiceImpl> XboardServiceImpl::create(Setup setup)
{
    // The service has to be owned by a shared_ptr from the start: its coroutines call
    // shared_from_this, which throws std::bad_weak_ptr otherwise.
    return std::shared_ptr<XboardServiceImpl>(new XboardServiceImpl(std::move(setup)));
}

// sdk and preferences are dereferenced unchecked and must be set; without timers the system
// service is used. currentAuthRevision reads m_detached and m_sdk, so both must be initialised
// before m_boundSdkRevision.
XboardServiceImpl::XboardServiceImpl(Setup setup)
    : m_sdk(*setup.sdk), m_subscriptionCache(*setup.preferences, std::move(setup.writeOrder)),
      m_failOver(std::move(setup.failOver)),
      m_timers(setup.timers ? *setup.timers : reactive::TimerService::system()),
      m_webBaseUrl(std::move(setup.webBaseUrl)), m_boundSdkRevision(currentAuthRevision())
{}

long long XboardServiceImpl::inviteCommissionRate(const xboard::InviteInfoModel& info)
{
    return info.commissionRatePercent();
}

std::optional<long long> XboardServiceImpl::currentAuthRevision() const
{
    // The detached test comes first, so a detached service no longer asks the library anything.
    if (m_detached || !m_sdk.isInitialized())
        return std::nullopt;
    try {
        return m_sdk.currentSession().revision;
    } catch (const std::exception&) {
        // A library that cannot name its session has none this service could serve.
        return std::nullopt;
    }
}

XboardServiceImpl::SessionStamp XboardServiceImpl::stamp() const
{
    SessionStamp session;
    session.revision = m_sessionRevision;
    session.authRevision = currentAuthRevision();
    return session;
}

bool XboardServiceImpl::isSessionCurrent(const SessionStamp& session) const
{
    // The stamp must match both the service's own counter and the library's session. If the
    // service is bound to revision 4 and the library moves to 5, old stamps fail the last test and
    // new ones the test against m_boundSdkRevision. Two empty revisions compare equal, so a
    // service bound while there was no session counts as current until one appears.
    return !m_closed && !m_detached && session.revision == m_sessionRevision &&
           m_boundSdkRevision == session.authRevision &&
           currentAuthRevision() == session.authRevision;
}

bool XboardServiceImpl::isLive(const SessionStamp& session, const IsActive& isActive) const
{
    // An empty isActive means the caller set no condition of its own.
    return isSessionCurrent(session) && (!isActive || isActive());
}

bool XboardServiceImpl::mayRecover(const std::string& label) const
{
    // Labels that runCall may run twice. None of them has a group in mutationGroupOf, and the two
    // lists must stay disjoint, or a fail-over could repeat a payment or an order.
    static const std::set<std::string> idempotent{"login",
                                                  "getEmailSuffixes",
                                                  "getSubscription",
                                                  "getSubscribeUrl",
                                                  "getPlans",
                                                  "getOrders",
                                                  "getOrder",
                                                  "checkCoupon",
                                                  "getPaymentMethods",
                                                  "getInviteInfo",
                                                  "getCommissionRecords",
                                                  "getWithdrawMethods",
                                                  "getShareLink",
                                                  "getTutorials",
                                                  "getTutorialDetail",
                                                  "getNotices"};
    if (!idempotent.contains(label))
        return false;
    // With recovery of its own, the library has already tried the other endpoints.
    return !m_sdk.isInitialized() || !m_sdk.httpService().hasEndpointRecovery();
}

XbDomainError XboardServiceImpl::errorOf(std::exception_ptr error, const std::string& label,
                                         Thrown mapping) const
{
    // With the other mapping, an exception that is not already an XbDomainError becomes an
    // UnexpectedError, which runCall does not retry.
    if (mapping == Thrown::ByClass)
        return byExceptionClass(error, label);
    try {
        std::rethrow_exception(error);
    } catch (const XbDomainError& failure) {
        return failure;
    } catch (...) {
        reportSwallowed(error, "api:" + label);
        return xboard::UnexpectedError{textFormOf(error), label};
    }
}

QCoro::Task<void> XboardServiceImpl::failOverQuietly()
{
    try {
        co_await m_failOver();
    } catch (const std::exception&) {
        // The retry that follows shows whether the fail-over helped.
    }
}

void XboardServiceImpl::invalidateSession()
{
    // Raising the counter makes each stamp already handed out stale, and m_closed refuses new
    // ones. Validity predicates of running requests turn false at the same moment.
    ++m_sessionRevision;
    m_closed = true;
}

void XboardServiceImpl::detach()
{
    invalidateSession();
    m_detached = true;
    m_subscriptionCache.detach();
}

QCoro::Task<XboardServiceImpl::Reconciliation>
XboardServiceImpl::reconcile(std::string label, std::optional<std::string> tradeNo)
{
    static const std::map<std::string, std::string> hints{
        {"register", "请尝试登录确认账号是否已注册，勿立即重复注册。"},
        {"sendEmailVerifyCode", "请先检查邮箱及垃圾邮件，稍后再申请验证码。"},
        {"forgotPassword", "请尝试使用新密码登录确认，勿立即重复修改。"},
    };
    const auto self = shared_from_this();
    // The outcome changes only in the two helpers called below; the other branches just add a
    // hint, which executeMutation wraps in an XbUnconfirmed error.
    Reconciliation found;
    if (label == "generateInviteCode") {
        found = co_await reconcileInviteCode();
    } else if (label == "createOrder") {
        // Goes through the normal read, so it has the same session checks and fail-over as a call
        // from the screens. The list cannot show which order came from this attempt, so success
        // changes only the hint.
        const XbResult<XbPagedList<OrderSummary>> orders = co_await getOrders();
        found.hint = orders.isSuccess() ? "已刷新订单列表，请前往“我的订单”核对，勿重复下单。"
                                        : "暂时无法查询订单，请稍后到“我的订单”核对，勿重复下单。";
    } else if (label == "checkout" || label == "cancelOrder") {
        // A missing trade number is a programming error. The exception leaves through
        // executeMutation, whose release object still frees the group.
        if (!tradeNo)
            throw std::logic_error(label + " was checked without its trade number");
        found = co_await reconcileOrder(label, *tradeNo);
    } else if (label == "withdrawCommission" || label == "transferCommissionToBalance") {
        // Fetched so that the figures the screens read next are fresh; the balance alone
        // cannot prove the operation happened.
        const XbResult<XbInviteInfo> ignored = co_await getInviteInfo();
        (void)ignored;
        found.hint = "请核对余额及相关申请记录，勿重复提交；余额变化不能单独证明本次操作成功。";
    } else if (const auto hint = hints.find(label); hint != hints.end()) {
        found.hint = hint->second;
    } else {
        found.hint = "请先核对操作结果，勿重复提交。";
    }
    co_return found;
}

QCoro::Task<XboardServiceImpl::Reconciliation> XboardServiceImpl::reconcileInviteCode()
{
    // Set before the lookup, so a lookup that fails also blocks another generation. In this method
    // only a usable code clears it.
    m_inviteCodeUnconfirmed = true;
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<xboard::InviteInfoModel> fetch = [&sdk] { return sdk.invite()->getInviteInfo(); };
    const SessionStamp session = stamp();
    const XbResult<xboard::InviteInfoModel> invite =
        co_await execute<xboard::InviteInfoModel>("getInviteInfo", fetch);
    Reconciliation found;
    // Tested before the result is used, so an answer for an ended session neither clears the flag
    // nor hands out a code.
    if (!isSessionCurrent(session)) {
        found.outcome = Reconciliation::Outcome::Stale;
        co_return found;
    }
    if (invite.isSuccess()) {
        if (const auto code = usableInviteCode(invite.value())) {
            m_inviteCodeUnconfirmed = false;
            found.outcome = Reconciliation::Outcome::Confirmed;
            found.inviteCode = code;
            co_return found;
        }
    }
    found.hint = "请刷新邀请码核对；本次会话不会自动重复生成。";
    co_return found;
}

QCoro::Task<XboardServiceImpl::Reconciliation>
XboardServiceImpl::reconcileOrder(std::string label, std::string tradeNo)
{
    const SessionStamp session = stamp();
    const XbResult<std::optional<OrderDetail>> order = co_await getOrder(tradeNo);
    Reconciliation found;
    if (!isSessionCurrent(session)) {
        found.outcome = Reconciliation::Outcome::Stale;
        co_return found;
    }
    // An order counts only if it was read, exists and carries the requested trade number;
    // otherwise the operation remains unconfirmed.
    if (order.isSuccess() && order.value() && order.value()->summary.tradeNo == tradeNo) {
        const XbOrderStatus status = order.value()->summary.status;
        // Each operation has one status that proves it. A checkout whose order reads Cancelled, or
        // a cancellation whose order reads Completed, is not confirmed and ends with the hint.
        const XbOrderStatus settled =
            label == "checkout" ? XbOrderStatus::Completed : XbOrderStatus::Cancelled;
        if (status == settled) {
            found.outcome = Reconciliation::Outcome::Confirmed;
            co_return found;
        }
    }
    found.hint = "请检测该订单的最新状态，勿重复支付或取消。";
    co_return found;
}

std::optional<std::string> mutationGroupOf(const std::string& label)
{
    // Labels with the same value exclude each other: a cancelOrder is refused while a checkout is
    // running. A label missing here is treated as a read by execute, without the busy check or the
    // reconciliation.
    static const std::map<std::string, std::string> groups{
        {"register", "register"},
        {"sendEmailVerifyCode", "sendEmailVerifyCode"},
        {"forgotPassword", "forgotPassword"},
        {"createOrder", "orders"},
        {"checkout", "orders"},
        {"cancelOrder", "orders"},
        {"generateInviteCode", "generateInviteCode"},
        {"withdrawCommission", "commission"},
        {"transferCommissionToBalance", "commission"},
    };
    const auto group = groups.find(label);
    return group == groups.end() ? std::nullopt : std::optional(group->second);
}

std::optional<long long> parseAmountCents(const std::string& text)
{
    // Accepts digits with one or two optional decimals after trimming. "12.5" matches, while "-1",
    // ".5", "5." and "1.234" do not, nor does empty text.
    static const QRegularExpression amount(QStringLiteral("^(\\d+)(?:\\.(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = amount.match(QString::fromStdString(text).trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    constexpr long long kLargestExactInteger = 9007199254740991;
    QString whole = match.captured(1);
    // Leading zeros go first so that they do not count towards the length limit; "007" becomes "7"
    // and a lone "0" stays.
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    // Anything longer is far beyond the largest exact amount; this keeps the arithmetic exact.
    if (whole.size() > 15)
        return std::nullopt;
    // The decimals are padded on the right: "12.5" gives 12 * 100 + 50 = 1250, and "12" gives
    // 1200. Fifteen digits times 100 still fit in a long long, so the range test below sees the
    // true value.
    const long long cents = whole.toLongLong() * 100 +
                            match.captured(2).leftJustified(2, QLatin1Char('0')).toLongLong();
    // Zero is refused as well, so the smallest amount is 0.01. The largest is 90071992547409.91.
    if (cents <= 0 || cents > kLargestExactInteger)
        return std::nullopt;
    return cents;
}

std::optional<std::string> normalizeBaseUrl(const std::string& text)
{
    // Empty text has no host and ends here as nullopt, like an address that carries user
    // information.
    const QUrl url(QString::fromStdString(text).trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return std::nullopt;
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
        return std::nullopt;
    // QUrl reports -1 when no port is written; setPort below takes the same value to leave it
    // unset.
    const int port = url.port();
    if (port != -1 && (port < 1 || port > 65535))
        return std::nullopt;
    // Rebuilt from chosen parts, which leaves out a query or fragment.
    QUrl base;
    base.setScheme(url.scheme());
    base.setHost(url.host());
    base.setPort(port);
    QString path = url.path();
    // Relative links replace whatever follows the last slash. With the path "/docs" a link to
    // "a.png" would resolve to "/a.png"; with "/docs/" it resolves to "/docs/a.png".
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    base.setPath(path);
    return base.toString(QUrl::FullyEncoded).toStdString();
}

} // namespace xbpanel::client
