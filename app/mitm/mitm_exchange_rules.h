#pragma once

#include "app/models/mitm/mitm_exchange.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What the menu of an intercepted exchange offers, and the module rule lines it writes.
namespace mitm {

enum class MitmExchangeMenuItem {
    CopyLink,
    CopyAsCurl,
    CopyRequest,
    CopyResponse,
    CopyResponseBody,
    ExportHar,
    AddRejectRule,
    AddMapLocalRule,
};

// The items, in menu order, for an exchange in this state: a response needs a status, a
// body to copy or map needs a finished exchange.
[[nodiscard]] std::vector<MitmExchangeMenuItem>
mitmExchangeMenuItems(bool pending, std::int64_t responseSize, std::int64_t status);

// A value of a rule line: in double quotes, inner quotes escaped, when it is empty or holds
// white space or a double quote; otherwise as it is.
[[nodiscard]] std::string mitmRuleValue(std::string_view value);

// A rule rejecting the exchange's URL as it was before any rewrite.
[[nodiscard]] std::string mitmRejectRule(const models::MitmExchange& exchange);

// A rule answering url locally: with the named file, or an empty text without one.
[[nodiscard]] std::string mapLocalRule(const std::string& url, const std::string& contentType,
                                       const std::optional<std::string>& fileName,
                                       std::int64_t status);

// The name a recorded body of url is attached under, unused among the module's resources.
[[nodiscard]] std::string mapLocalFileName(const std::string& url,
                                           const std::set<std::string>& resourceNames);

// A duration: milliseconds below one second, else seconds with one decimal.
[[nodiscard]] std::string formatMillis(std::int64_t milliseconds);

// The module text with the rule line added to the named section, or unchanged when the text
// has no sections to add it to (a Stash override).
[[nodiscard]] std::string withModuleRule(const std::string& text, std::string_view section,
                                         std::string_view line);

} // namespace mitm
