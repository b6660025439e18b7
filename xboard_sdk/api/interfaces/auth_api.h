#pragma once

#include "xboard_sdk/api/models/sdk_result.h"

#include <QCoroTask>

#include <string>

namespace xboard {

// Results instead of exceptions, except for the password reset, which throws.
class AuthApi {
public:
    virtual ~AuthApi() = default;
    // The access token.
    virtual QCoro::Task<SdkResult<std::string>> login(std::string email, std::string password) = 0;
    virtual QCoro::Task<SdkResult<bool>> registerAccount(std::string email, std::string password,
                                                         std::string emailCode) = 0;
    virtual QCoro::Task<SdkResult<bool>> sendEmailVerifyCode(std::string email) = 0;
    virtual QCoro::Task<bool> resetPassword(std::string email, std::string emailCode,
                                            std::string password) = 0;
};

} // namespace xboard
