#pragma once

#include "xboard_sdk/api/interfaces/auth_api.h"
#include "xboard_sdk/panels/xboard/apis/xboard_auth_apis.h"

namespace xboard {

class XBoardAuthAdapter final : public AuthApi {
public:
    explicit XBoardAuthAdapter(HttpService& http)
        : m_login(http), m_register(http), m_sendCode(http), m_reset(http)
    {}

    QCoro::Task<SdkResult<std::string>> login(std::string email, std::string password) override;
    QCoro::Task<SdkResult<bool>> registerAccount(std::string email, std::string password,
                                                 std::string emailCode) override;
    QCoro::Task<SdkResult<bool>> sendEmailVerifyCode(std::string email) override;
    QCoro::Task<bool> resetPassword(std::string email, std::string emailCode,
                                    std::string password) override;

private:
    XBoardLoginApi m_login;
    XBoardRegisterApi m_register;
    XBoardSendEmailCodeApi m_sendCode;
    XBoardResetPasswordApi m_reset;
};

} // namespace xboard
