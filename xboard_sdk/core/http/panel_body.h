#pragma once

#include "xboard_sdk/core/exceptions/xboard_exception.h"
#include "xboard_sdk/core/json.h"

#include <QByteArray>

#include <optional>
#include <string>

namespace xboard {

// Reading of panel answers. A body is held as Json; a JSON text value stands for a raw text
// body, since decoded bodies are only ever objects or lists.
namespace panel_body {

// Raw body text parsed when its trimmed form starts with "{" or "["; otherwise, or when the
// parse fails (logged as a warning), the text itself.
[[nodiscard]] Json decode(const QByteArray& raw, int status);
// The one envelope every successful answer is turned into.
[[nodiscard]] Json normalize(const Json& body);
// True when the endpoint itself is failing rather than the request.
[[nodiscard]] bool isEndpointFailure(int status, const Json& body);
// The CDN's own refusal page (a 403 JSON body with error code 1034).
[[nodiscard]] bool isCdnBlock(const Json& object);
[[nodiscard]] bool isHtmlBody(const Json& body);
[[nodiscard]] bool isAuthExpiredMessage(const std::string& text);
[[nodiscard]] std::optional<FieldErrors> extractFieldErrors(const Json& body);
// The message of a failed answer, with the status fallback.
[[nodiscard]] std::string errorMessage(const Json& decoded, int status);

} // namespace panel_body
} // namespace xboard
