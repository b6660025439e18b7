#pragma once

#include "xboard_sdk/core/json.h"

#include <functional>
#include <optional>
#include <string>

namespace xboard {

// The typed view of a normalised panel envelope.
template <typename T>
struct ApiResponse {
    bool success = false;
    std::optional<std::string> message;
    std::optional<T> data;

    // convert runs only for a present, non-null "data".
    template <typename Convert>
    static ApiResponse fromJson(const Json& json, Convert&& convert)
    {
        ApiResponse response;
        if (json.contains("success"))
            response.success = json["success"].is_boolean() && json["success"].get<bool>();
        else if (json.contains("status"))
            response.success = json["status"] == "success";
        if (json.contains("message") && json["message"].is_string())
            response.message = json["message"].get<std::string>();
        if (json.contains("data") && !json["data"].is_null())
            response.data = convert(json["data"]);
        return response;
    }
};

} // namespace xboard
