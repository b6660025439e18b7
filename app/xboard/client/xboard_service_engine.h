/*
 * Carries a labelled call from execute down to the SDK and turns what comes back into an XbResult.
 * A label without a mutation group goes to runCall, which may try once more after a fail-over. A
 * label with a group goes to executeMutation, which wraps that same runCall, admits one call per
 * group and sends doubtful results to reconcile. The session stamp taken at the start is compared
 * again after the waits, so an answer for an old session ends as a stale-session error.
 */
#pragma once

// The templates of XboardServiceImpl's engine; included by its header only.

#include "app/xboard/client/xboard_service_impl.h"
#include "xboard_sdk/xboard_sdk.h"

#include <type_traits>
#include <variant>

namespace xbpanel::client {

inline constexpr char kMutationBusyMessage[] = "上一项操作仍在处理或核对，请勿重复提交。";

// Hands a failure the service goes on without to crash reporting, with where it happened.
void reportSwallowed(std::exception_ptr error, const std::string& where);

template <typename T>
QCoro::Task<XbResult<T>> XboardServiceImpl::execute(std::string label, Call<T> call,
                                                    IsActive isActive,
                                                    std::optional<std::string> tradeNo)
{
    // Keeps the service alive until the call ends, even if the caller lets go of it.
    const auto self = shared_from_this();
    if (!mutationGroupOf(label))
        co_return co_await runCall<T>(std::move(label), std::move(call), std::move(isActive),
                                      Thrown::ByClass);
    // Built before label is moved away below, since the lambda needs its own copy.
    const Call<XbResult<T>> read = [self, label, call, isActive] {
        return self->runCall<T>(label, call, isActive, Thrown::ByClass);
    };
    co_return co_await executeMutation<T>(std::move(label), read, std::move(tradeNo));
}

template <typename T>
QCoro::Task<XbResult<T>> XboardServiceImpl::runCall(std::string label, Call<T> call,
                                                    IsActive isActive, Thrown mapping)
{
    const auto self = shared_from_this();
    const SessionStamp session = stamp();
    // Any wait can see the session end, so the stamp is checked before the call and after each
    // co_await. Even a successful answer is discarded if its session is over.
    if (!isLive(session, isActive))
        co_return XbResult<T>::failure(staleSessionError());
    XbResult<T> result = co_await guardedCall<T>(label, call, session, isActive, mapping);
    if (!isLive(session, isActive))
        co_return XbResult<T>::failure(staleSessionError());
    const bool retryable =
        !result.isSuccess() && (result.error().template is<xboard::NetworkError>() ||
                                result.error().template is<xboard::ServerError>());
    // One retry at most, and only for a network or server error, a label listed in mayRecover and
    // a fail-over that is set. A BusinessError is a definite answer and returns at once.
    if (!retryable || !mayRecover(label) || !m_failOver)
        co_return result;
    co_await failOverQuietly();
    if (!isLive(session, isActive))
        co_return XbResult<T>::failure(staleSessionError());
    result = co_await guardedCall<T>(label, call, session, isActive, mapping);
    if (!isLive(session, isActive))
        co_return XbResult<T>::failure(staleSessionError());
    co_return result;
}

template <typename T>
QCoro::Task<XbResult<T>> XboardServiceImpl::guardedCall(std::string label, Call<T> call,
                                                        SessionStamp session, IsActive isActive,
                                                        Thrown mapping)
{
    // A weak reference, so a predicate held by the library does not keep the service alive; once
    // the service is gone it answers false. The members used below stay valid because runCall
    // holds the service while it awaits this task.
    const std::weak_ptr<XboardServiceImpl> weak = weak_from_this();
    const xboard::HttpService::ValidityPredicate valid = [weak, session, isActive] {
        const auto self = weak.lock();
        return self && self->isLive(session, isActive);
    };
    // The call's closure must outlive the task it starts, so this frame keeps it; the library
    // may run the body without a frame of its own.
    const std::function<QCoro::Task<T>()> body = [&call] { return call(); };
    std::optional<T> value;
    std::exception_ptr failure;
    try {
        value.emplace(co_await m_sdk.runGuarded<T>(body, valid));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_return XbResult<T>::failure(errorOf(failure, label, mapping));
    co_return XbResult<T>::success(std::move(*value));
}

template <typename T>
QCoro::Task<XbResult<T>> XboardServiceImpl::executeMutation(std::string label,
                                                            Call<XbResult<T>> call,
                                                            std::optional<std::string> tradeNo)
{
    const auto self = shared_from_this();
    const SessionStamp session = stamp();
    if (!isSessionCurrent(session))
        co_return XbResult<T>::failure(staleSessionError());
    const std::string group = *mutationGroupOf(label);
    // Nothing suspends between this test and the insert, so two calls started on one thread cannot
    // both get in. The group stays taken during reconcile too: a second checkout is refused until
    // the first has been looked up.
    if (m_mutationsInFlight.contains(group))
        co_return XbResult<T>::failure(
            xboard::BusinessError{.message = kMutationBusyMessage,
                                  .kind = xboard::BusinessErrorKind::Generic,
                                  .fieldErrors = std::nullopt});
    m_mutationsInFlight.insert(group);
    // Released on every way out, an error thrown by the call or the checks included.
    struct Release {
        std::set<std::string>& inFlight;
        std::string group;
        ~Release() { inFlight.erase(group); }
    };
    // Declared after self and therefore destroyed before it, so the set it refers to still exists.
    const Release release{m_mutationsInFlight, group};

    std::optional<XbResult<T>> outcome;
    // An earlier generation is still in doubt, so no request is sent. The XbUnconfirmed made here
    // counts as doubtful below and leads to reconcileInviteCode.
    if (label == "generateInviteCode" && m_inviteCodeUnconfirmed)
        outcome = XbResult<T>::failure(XbUnconfirmed{"正在核对邀请码", label});
    else
        outcome = co_await call();
    if (!isSessionCurrent(session))
        co_return XbResult<T>::failure(staleSessionError());
    if constexpr (std::is_same_v<T, bool>) {
        if (outcome->isSuccess() && !outcome->value())
            outcome = XbResult<T>::failure(XbUnconfirmed{"操作结果尚未确认", label});
    }
    if (outcome->isSuccess())
        co_return *outcome;
    const XbDomainError& error = outcome->error();
    // Doubtful means the server may have acted although no clear answer arrived. Cancelled is left
    // out because byExceptionClass gives it to requests that were not dispatched.
    const bool doubtful =
        error.is<XbUnconfirmed>() || error.is<xboard::UnexpectedError>() ||
        error.is<xboard::ServerError>() ||
        (error.is<xboard::NetworkError>() &&
         error.as<xboard::NetworkError>().kind != xboard::NetworkErrorKind::Cancelled);
    if (!doubtful)
        co_return *outcome;

    // The lookups made in here use read labels, which have no group; a label of the group held now
    // would be refused as busy.
    const Reconciliation found = co_await reconcile(label, tradeNo);
    if (found.outcome == Reconciliation::Outcome::Stale || !isSessionCurrent(session))
        co_return XbResult<T>::failure(staleSessionError());
    if (found.outcome == Reconciliation::Outcome::Confirmed)
        co_return confirmedResult<T>(found);
    co_return XbResult<T>::failure(XbUnconfirmed{
        "操作结果尚未确认。" + found.hint + " 如问题持续，请向客服反馈此问题。", label});
}

template <typename T>
XbResult<T> XboardServiceImpl::confirmedResult(const Reconciliation& found)
{
    // The result type decides what a confirmation looks like. createOrder also returns a string,
    // but reconcile does not confirm it, so the string branch can rely on an invite code.
    if constexpr (std::is_same_v<T, CheckoutOutcomeUi>)
        return XbResult<T>::success(CheckoutPaid{});
    else if constexpr (std::is_same_v<T, bool>)
        return XbResult<T>::success(true);
    else if constexpr (std::is_same_v<T, std::string>)
        return XbResult<T>::success(found.inviteCode.value_or(""));
    else
        // Only payments, cancellations and invite codes are ever confirmed by a second look.
        return XbResult<T>::failure(XbUnconfirmed{found.hint, ""});
}

} // namespace xbpanel::client
