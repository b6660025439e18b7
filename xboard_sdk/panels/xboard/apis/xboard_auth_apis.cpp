/*
 * Sends the login, registration, email-code and password-reset requests and turns their replies
 * into typed results. Arguments are checked before the request is made, so bad input costs no
 * network call. The reply must then pass its endpoint's own checks before it is converted.
 * Failures leave through rethrowWithPrefix, which adds the endpoint's prefix only to exceptions
 * foreign to the library. No state is kept between calls.
 */
#include "xboard_sdk/panels/xboard/apis/xboard_auth_apis.h"

#include "xboard_sdk/core/http/http_service.h"
#include "xboard_sdk/panels/xboard/apis/endpoint_failure.h"

#include <QRegularExpression>
#include <QString>

namespace xboard {
namespace {

// Counts UTF-16 code units, not bytes: "é" counts 1 although UTF-8 needs two bytes for it, and an
// emoji beyond U+FFFF counts 2.
qsizetype utf16Length(const std::string& text)
{
    return QString::fromStdString(text).size();
}

bool isSixDigits(const std::string& code)
{
    // Static, so the pattern is compiled once and reused by later calls.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{6}$"));
    return pattern.match(QString::fromStdString(code)).hasMatch();
}

Json credentialsBody(const std::string& email, const std::string& password)
{
    return Json{{"email", email}, {"password", password}};
}

Json emailBody(const std::string& email)
{
    return Json{{"email", email}};
}

// Converter for replies whose data the caller reads as raw JSON.
Json identity(const Json& data)
{
    return data;
}

} // namespace

bool hasRegistrationToken(const Json& data)
{
    if (!data.is_object())
        return false;
    for (const char* key : {"auth_data", "token"}) {
        // The order of the tests matters: a const Json must not be indexed by an absent key, and
        // get<std::string>() throws on any other type. A blank value is passed over, so
        // {"auth_data": " ", "token": "x"} still returns true.
        if (data.contains(key) && data[key].is_string() &&
            !QString::fromStdString(data[key].get<std::string>()).trimmed().isEmpty())
            return true;
    }
    return false;
}

QCoro::Task<LoginData> XBoardLoginApi::login(std::string email, std::string password)
{
    if (email.empty())
        throw ParameterException("email cannot be empty");
    if (utf16Length(password) < 8)
        throw ParameterException(
            "password must be at least 8 characters (backend AuthLogin:18 strict check)");
    try {
        const Json reply =
            co_await m_http.post("/api/v1/passport/auth/login", credentialsBody(email, password));
        // contains() is false for a reply that is not an object, so such a reply ends here too.
        if (!reply.contains("data") || !reply["data"].is_object())
            throw ApiException("Login response data field is not an object");
        co_return LoginData::fromJson(reply["data"]);
    } catch (...) {
        rethrowWithPrefix("Login failed: ", std::current_exception());
    }
}

QCoro::Task<ApiResponse<Json>>
XBoardRegisterApi::registerAccount(std::string email, std::string password, std::string emailCode)
{
    if (utf16Length(password) < 8)
        throw ParameterException(
            "password must be at least 8 characters (backend AuthRegister:18 strict check)");
    if (email.empty())
        throw ParameterException("email cannot be empty");
    // An empty code means none was given and skips the format test; resetPassword makes no such
    // exception.
    if (!emailCode.empty() && !isSixDigits(emailCode))
        throw ParameterException(
            "emailCode must be exactly 6 digits (backend RegisterService:86 strict check)");
    Json body = credentialsBody(email, password);
    if (!emailCode.empty())
        body["email_code"] = emailCode;
    try {
        const Json reply = co_await m_http.post("/api/v1/passport/auth/register", std::move(body));
        HttpService::requireSuccess(reply);
        // The panel has already reported success here, so the account may exist. A missing token
        // is therefore reported as an unconfirmed result, and the message tells the user to try
        // logging in.
        if (!hasRegistrationToken(reply.value("data", Json())))
            throw EndpointException("注册结果尚未确认，请尝试登录核对", 200);
        co_return ApiResponse<Json>::fromJson(reply, &identity);
    } catch (...) {
        rethrowWithPrefix("Register failed: ", std::current_exception());
    }
}

QCoro::Task<VerificationCodeResponse> XBoardSendEmailCodeApi::sendEmailVerifyCode(std::string email)
{
    if (email.empty())
        throw ParameterException("email cannot be empty");
    try {
        const Json reply =
            co_await m_http.post("/api/v1/passport/comm/sendEmailVerify", emailBody(email));
        HttpService::requireConfirmed(reply);
        VerificationCodeResponse response;
        // Only the JSON boolean true counts; 1 or "true" compares unequal and gives false.
        response.success = reply.value("data", Json()) == true;
        // A null or non-string message keeps the field's default instead of raising a type error.
        if (reply.contains("message") && reply["message"].is_string())
            response.message = reply["message"].get<std::string>();
        co_return response;
    } catch (...) {
        rethrowWithPrefix("发送邮箱验证码失败: ", std::current_exception());
    }
}

QCoro::Task<ApiResponse<Json>> XBoardResetPasswordApi::resetPassword(std::string email,
                                                                     std::string emailCode,
                                                                     std::string password)
{
    if (email.empty())
        throw ParameterException("email cannot be empty");
    if (utf16Length(password) < 8)
        throw ParameterException("password must be at least 8 characters");
    if (!isSixDigits(emailCode))
        throw ParameterException("emailCode must be exactly 6 digits");
    Json body = credentialsBody(email, password);
    body["email_code"] = emailCode;
    try {
        const Json reply = co_await m_http.post("/api/v1/passport/auth/forget", std::move(body));
        HttpService::requireConfirmed(reply);
        co_return ApiResponse<Json>::fromJson(reply, &identity);
    } catch (...) {
        rethrowWithPrefix("重置密码失败: ", std::current_exception());
    }
}

} // namespace xboard
