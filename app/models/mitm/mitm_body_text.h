#pragma once

#include "app/models/mitm/mitm_exchange.h"
#include "app/models/record/json_codec.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Text and header helpers the inspector and its exports use on captured exchanges.
namespace models {

// The first value of the first header named name (any case) that has a value, or "".
[[nodiscard]] std::string findHeaderValue(const MitmHeaders& headers, std::string_view name);

// The bytes as UTF-8 text; none when they are not valid UTF-8, unless allowMalformed turns
// bad sequences into replacement characters.
[[nodiscard]] std::optional<std::string> decodeUtf8OrNull(std::string_view bytes,
                                                          bool allowMalformed = false);

// Text that reads as text: UTF-8 (malformed sequences accepted for a truncated body) without
// control characters other than tab, line feed and carriage return.
[[nodiscard]] std::optional<std::string> decodeBodyText(std::string_view bytes,
                                                        bool truncated = false);

// What copying a body puts on the clipboard: the Base64 data of a coded body, else its text,
// else the Base64 data.
[[nodiscard]] std::string mitmBodyCopyText(const MitmBody& body);

// The text re-indented by two spaces when it is JSON; unchanged otherwise.
[[nodiscard]] std::string prettyJson(const std::string& text);

// HAR headers: {"name", "value"} per value, headers in map order.
[[nodiscard]] records::Json harHeaders(const MitmHeaders& headers);
// HAR content: the text when it reads as such, else the Base64 data with "encoding":
// "base64"; "comment": "truncated" for a truncated body.
[[nodiscard]] records::Json harContent(const MitmBody& body);

// A file name for saving a body of url: its last path segment with unsafe characters as
// "_", "response" in front of an empty or hidden name, and "-2", "-3", ... before the
// extension while isTaken says the name is in use.
[[nodiscard]] std::string bodyFileName(const std::string& url,
                                       const std::function<bool(const std::string&)>& isTaken);

} // namespace models
