#pragma once

#include "xboard_sdk/core/http/api_response.h"
#include "xboard_sdk/panels/xboard/models/auth_models.h"

#include <QCoroTask>

#include <string>

namespace xboard {

class HttpService;

// The four authentication endpoints; all are public paths, sent without the user's token.
class XBoardLoginApi final {
public:
    explicit XBoardLoginApi(HttpService& http) : m_http(http) {}
    QCoro::Task<LoginData> login(std::string email, std::string password);

private:
    HttpService& m_http;
};

class XBoardRegisterApi final {
public:
    explicit XBoardRegisterApi(HttpService& http) : m_http(http) {}
    // emailCode may be empty; it is then left out of the body.
    QCoro::Task<ApiResponse<Json>> registerAccount(std::string email, std::string password,
                                                   std::string emailCode);

private:
    HttpService& m_http;
};

class XBoardSendEmailCodeApi final {
public:
    explicit XBoardSendEmailCodeApi(HttpService& http) : m_http(http) {}
    QCoro::Task<VerificationCodeResponse> sendEmailVerifyCode(std::string email);

private:
    HttpService& m_http;
};

class XBoardResetPasswordApi final {
public:
    explicit XBoardResetPasswordApi(HttpService& http) : m_http(http) {}
    QCoro::Task<ApiResponse<Json>> resetPassword(std::string email, std::string emailCode,
                                                 std::string password);

private:
    HttpService& m_http;
};

// Whether a registration reply's data carries a usable token.
[[nodiscard]] bool hasRegistrationToken(const Json& data);

} // namespace xboard
