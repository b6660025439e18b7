#pragma once

#include "app/models/record/record_fields.h"

#include <string>

namespace models {

// The argument of "proxy.select".
struct ChangeProxyParams {
    std::string groupName;
    std::string proxyName;

    static constexpr auto fields()
    {
        using R = ChangeProxyParams;
        using records::field;
        return records::fields("ChangeProxyParams", field("groupName", "group-name", &R::groupName),
                               field("proxyName", "proxy-name", &R::proxyName));
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ChangeProxyParams&, const ChangeProxyParams&) = default;
};

// The answer of "proxy.select".
struct ChangeProxyResult {
    // Empty on success; otherwise the core's reason for refusing the selection.
    std::string message;
    // The group's selection really changed.
    bool changed = false;

    static constexpr auto fields()
    {
        using R = ChangeProxyResult;
        using records::field;
        return records::fields("ChangeProxyResult", field("message", &R::message),
                               field("changed", &R::changed));
    }
    [[nodiscard]] static ChangeProxyResult fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ChangeProxyResult&, const ChangeProxyResult&) = default;
};

} // namespace models
