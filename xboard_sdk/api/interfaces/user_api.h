#pragma once

#include "xboard_sdk/api/models/user_info.h"

#include <QCoroTask>

namespace xboard {

class UserApi {
public:
    virtual ~UserApi() = default;
    virtual QCoro::Task<UserModel> getUserInfo() = 0;
};

} // namespace xboard
