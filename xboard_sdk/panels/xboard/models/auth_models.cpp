#include "xboard_sdk/panels/xboard/models/auth_models.h"

#include "xboard_sdk/core/models/json_reader.h"
#include "xboard_sdk/core/models/model_hash.h"
#include "xboard_sdk/core/models/model_text.h"

namespace xboard {

LoginData LoginData::fromJson(const Json& json)
{
    LoginData data;
    data.token = json_read::optString(json, "token");
    data.authData = json_read::optString(json, "auth_data");
    data.user = json_read::optObject(json, "user");
    return data;
}

Json LoginData::toJson() const
{
    return Json{{"token", json_write::optional(token)},
                {"auth_data", json_write::optional(authData)},
                {"user", user.value_or(Json())}};
}

Json VerificationCodeResponse::toJson() const
{
    return Json{{"success", success}, {"message", json_write::optional(message)}};
}

std::string LoginData::text() const
{
    return ModelText("LoginData").secret("token").secret("authData").add("user", user).str();
}

std::size_t LoginData::hash() const
{
    return model_hash::fields(token, authData, user);
}

std::string VerificationCodeResponse::text() const
{
    return ModelText("VerificationCodeResponse")
        .add("success", success)
        .add("message", message)
        .str();
}

std::size_t VerificationCodeResponse::hash() const
{
    return model_hash::fields(success, message);
}

} // namespace xboard
