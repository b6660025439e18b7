#include "xboard_sdk/adapters/xboard/xboard_auth_adapter.h"

namespace xboard {
namespace {

template <typename T>
SdkResult<T> failureOf(std::exception_ptr failure, const std::string& operation)
{
    try {
        std::rethrow_exception(failure);
    } catch (const XBoardException& error) {
        return SdkResult<T>::failure(SdkError::fromException(error, operation));
    } catch (const std::exception& error) {
        return SdkResult<T>::failure(SdkError::unexpected(error.what(), operation));
    }
}

SdkResult<std::string> tokenOf(const LoginData& data)
{
    // An empty auth_data is taken as it is; it does not fall back to the token.
    const std::optional<std::string> token = data.authData ? data.authData : data.token;
    if (!token || token->empty()) {
        return SdkResult<std::string>::failure(
            {BusinessError{"Login response empty", 200, BusinessErrorKind::Generic, {}}});
    }
    return SdkResult<std::string>::success(*token);
}

SdkResult<bool> confirmed()
{
    return SdkResult<bool>::success(true);
}

} // namespace

QCoro::Task<SdkResult<std::string>> XBoardAuthAdapter::login(std::string email,
                                                             std::string password)
{
    std::optional<LoginData> data;
    std::exception_ptr failure;
    try {
        data = co_await m_login.login(std::move(email), std::move(password));
    } catch (...) {
        failure = std::current_exception();
    }
    co_return failure ? failureOf<std::string>(failure, "auth.login") : tokenOf(*data);
}

QCoro::Task<SdkResult<bool>>
XBoardAuthAdapter::registerAccount(std::string email, std::string password, std::string emailCode)
{
    std::exception_ptr failure;
    try {
        const auto response = co_await m_register.registerAccount(
            std::move(email), std::move(password), std::move(emailCode));
        if (!response.success)
            throw ApiException(response.message.value_or("注册被拒绝"), 400);
        if (!hasRegistrationToken(response.data.value_or(Json())))
            throw EndpointException("注册结果尚未确认", 200);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return failure ? failureOf<bool>(failure, "auth.register") : confirmed();
}

QCoro::Task<SdkResult<bool>> XBoardAuthAdapter::sendEmailVerifyCode(std::string email)
{
    std::exception_ptr failure;
    try {
        const auto response = co_await m_sendCode.sendEmailVerifyCode(std::move(email));
        if (!response.success)
            throw EndpointException("验证码发送结果尚未确认", 200);
    } catch (...) {
        failure = std::current_exception();
    }
    co_return failure ? failureOf<bool>(failure, "auth.sendEmailVerifyCode") : confirmed();
}

QCoro::Task<bool> XBoardAuthAdapter::resetPassword(std::string email, std::string emailCode,
                                                   std::string password)
{
    const auto response =
        co_await m_reset.resetPassword(std::move(email), std::move(emailCode), std::move(password));
    if (!response.success)
        throw ApiException(response.message.value_or("密码重置被拒绝"), 400);
    if (!(response.data && *response.data == true))
        throw EndpointException("密码重置结果尚未确认", 200);
    co_return true;
}

} // namespace xboard
