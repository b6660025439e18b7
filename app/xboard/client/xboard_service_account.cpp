#include "app/xboard/client/xboard_service_impl.h"

#include "app/xboard/util/user_id_hash.h"
#include "xboard_sdk/api/models/subscription_info.h"

#include <QString>

namespace xbpanel::client {
namespace {

// The panel keys accounts by the address in lower case, without surrounding blanks.
std::string normalizedEmail(const std::string& email)
{
    return QString::fromStdString(email).toLower().trimmed().toStdString();
}

template <typename T>
QCoro::Task<T> passedOn(xboard::SdkResult<T> result)
{
    if (!result.isSuccess())
        throw domainErrorOf(result.error());
    co_return result.value();
}

} // namespace

QCoro::Task<XbResult<std::string>> XboardServiceImpl::login(std::string email, std::string password,
                                                            IsActive isActive, Establish establish)
{
    const auto self = shared_from_this();
    if (isActive && !isActive())
        co_return XbResult<std::string>::failure(staleSessionError());
    const SessionStamp session = stamp();
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<std::string> call = [&sdk, email = normalizedEmail(email),
                                    password]() -> QCoro::Task<std::string> {
        const auto auth = sdk.auth();
        co_return co_await passedOn(co_await auth->login(email, password));
    };
    const XbResult<std::string> signedIn =
        co_await runCall<std::string>("login", call, {}, Thrown::AsUnexpected);
    if (!signedIn.isSuccess())
        co_return signedIn;

    std::exception_ptr failure;
    try {
        co_return co_await establishLogin(signedIn.value(), session, isActive, establish);
    } catch (...) {
        failure = std::current_exception();
    }
    reportSwallowed(failure, "auth token save");
    co_return XbResult<std::string>::failure(
        xboard::UnexpectedError{"登录信息保存失败，请重试", "login"});
}

QCoro::Task<XbResult<std::string>> XboardServiceImpl::establishLogin(std::string token,
                                                                     SessionStamp session,
                                                                     IsActive isActive,
                                                                     Establish establish)
{
    using Result = XbResult<std::string>;
    if (isActive && !isActive())
        co_return Result::failure(staleSessionError());
    if (!session.authRevision)
        co_return Result::failure(xboard::UnexpectedError{"认证服务未就绪", "login"});
    const std::optional<xboard::AuthSessionSnapshot> saved =
        co_await m_sdk.setTokenIfCurrent(token, *session.authRevision);
    if (!saved)
        co_return Result::failure(staleSessionError());
    const long long savedRevision = saved->revision;
    // The token is stored now; every way out but success takes it back, and only while its
    // session is still the library's, so a later login's token is never removed.
    if (m_closed || m_sessionRevision != session.revision || (isActive && !isActive())) {
        co_await m_sdk.clearToken(savedRevision);
        co_return Result::failure(staleSessionError());
    }
    if (m_sdk.currentSession().revision != savedRevision)
        co_return Result::failure(staleSessionError());
    if (!establish)
        co_return Result::success(token);

    bool established = false;
    std::exception_ptr failure;
    try {
        established = co_await establish(token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (established && !failure)
        co_return Result::success(token);
    co_await m_sdk.clearToken(savedRevision);
    if (failure)
        std::rethrow_exception(failure);
    co_return Result::failure(staleSessionError());
}

QCoro::Task<XbResult<bool>>
XboardServiceImpl::registerAccount(std::string email, std::string password, std::string emailCode)
{
    const auto self = shared_from_this();
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<bool> call = [&sdk, email = normalizedEmail(email), password,
                             emailCode]() -> QCoro::Task<bool> {
        const auto auth = sdk.auth();
        co_return co_await passedOn(co_await auth->registerAccount(email, password, emailCode));
    };
    const Call<XbResult<bool>> read = [self, call] {
        return self->runCall<bool>("register", call, {}, Thrown::AsUnexpected);
    };
    co_return co_await executeMutation<bool>("register", read, std::nullopt);
}

QCoro::Task<XbResult<bool>> XboardServiceImpl::sendEmailVerifyCode(std::string email)
{
    const auto self = shared_from_this();
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<bool> call = [&sdk, email = normalizedEmail(email)]() -> QCoro::Task<bool> {
        const auto auth = sdk.auth();
        co_return co_await passedOn(co_await auth->sendEmailVerifyCode(email));
    };
    const Call<XbResult<bool>> read = [self, call] {
        return self->runCall<bool>("sendEmailVerifyCode", call, {}, Thrown::AsUnexpected);
    };
    co_return co_await executeMutation<bool>("sendEmailVerifyCode", read, std::nullopt);
}

QCoro::Task<XbResult<bool>>
XboardServiceImpl::forgotPassword(std::string email, std::string emailCode, std::string password)
{
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<bool> call = [&sdk, email = normalizedEmail(email), emailCode,
                             password]() -> QCoro::Task<bool> {
        const auto auth = sdk.auth();
        co_return co_await auth->resetPassword(email, emailCode, password);
    };
    return execute<bool>("forgotPassword", call);
}

QCoro::Task<XbResult<XbNothing>> XboardServiceImpl::logout()
{
    const auto self = shared_from_this();
    std::exception_ptr failure;
    try {
        const long long revision = m_sdk.currentSession().revision;
        std::optional<std::string> owner;
        std::exception_ptr unreadable;
        try {
            owner = userIdHashOf(co_await m_sdk.getToken());
        } catch (...) {
            unreadable = std::current_exception();
        }
        if (unreadable)
            reportSwallowed(unreadable, "logout owner");
        co_await closeSession(false, owner, revision);
        co_return XbResult<XbNothing>::success({});
    } catch (...) {
        failure = std::current_exception();
    }
    reportSwallowed(failure, "logout local cleanup");
    co_return XbResult<XbNothing>::failure(
        xboard::UnexpectedError{"部分本地会话数据清理失败", "logout"});
}

QCoro::Task<void> XboardServiceImpl::closeSession(bool tokenAlreadyCleared,
                                                  std::optional<std::string> ownerKey,
                                                  std::optional<long long> revision)
{
    const auto self = shared_from_this();
    invalidateSession();
    if (!tokenAlreadyCleared && revision) {
        std::exception_ptr failure;
        try {
            co_await m_sdk.clearToken(*revision);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            reportSwallowed(failure, "auth token delete");
    }
    if (ownerKey && *ownerKey != kAnonymousOwner)
        co_await m_subscriptionCache.clearOwner(*ownerKey);
}

QCoro::Task<XbResult<XbDomainSubscription>> XboardServiceImpl::getSubscription()
{
    using Result = XbResult<XbDomainSubscription>;
    const auto self = shared_from_this();
    const SessionStamp session = stamp();
    if (!isSessionCurrent(session))
        co_return Result::failure(staleSessionError());
    std::optional<std::string> token;
    try {
        token = co_await m_sdk.getToken();
    } catch (const std::exception&) {
        // Without a token the cache keys the copy to no one.
        token.reset();
    }
    if (!isSessionCurrent(session))
        co_return Result::failure(staleSessionError());
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<XbDomainSubscription> call = [&sdk]() -> QCoro::Task<XbDomainSubscription> {
        const auto subscriptions = sdk.subscription();
        co_return XbDomainSubscription::fromModel(co_await subscriptions->getSubscription());
    };
    const Result result = co_await execute<XbDomainSubscription>("getSubscription", call);
    if (result.isSuccess()) {
        const std::weak_ptr<XboardServiceImpl> weak = self;
        auto isCurrent = [weak, session] {
            const auto service = weak.lock();
            return service && service->isSessionCurrent(session);
        };
        std::exception_ptr failure;
        try {
            co_await m_subscriptionCache.write(result.value(), isCurrent, token);
        } catch (...) {
            failure = std::current_exception();
        }
        // The cache is a convenience: the fetched plan stands without it.
        if (failure)
            reportSwallowed(failure, "subscription cache write");
    }
    if (!isSessionCurrent(session))
        co_return Result::failure(staleSessionError());
    co_return result;
}

QCoro::Task<XbResult<std::string>> XboardServiceImpl::getSubscribeUrl()
{
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<std::string> call = [&sdk]() -> QCoro::Task<std::string> {
        const auto subscriptions = sdk.subscription();
        co_return co_await subscriptions->getSubscribeUrl();
    };
    return execute<std::string>("getSubscribeUrl", call);
}

} // namespace xbpanel::client
