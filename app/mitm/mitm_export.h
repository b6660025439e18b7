#pragma once

#include "app/models/mitm/mitm_exchange.h"

#include <optional>
#include <string>

// The texts an intercepted exchange is exported as. Pure functions of copied records, so that
// they run on background workers. A side's body is none when it was not fetched.
namespace mitm {

// A HAR 1.2 document of the exchange, indented by two spaces.
[[nodiscard]] std::string mitmHar(const models::MitmExchange& exchange,
                                  const std::optional<models::MitmBody>& request,
                                  const std::optional<models::MitmBody>& response,
                                  const std::string& appVersion);

// The request as HTTP text: request line, headers and, when there is one, the body.
[[nodiscard]] std::string mitmRawRequest(const models::MitmExchange& exchange,
                                         const std::optional<models::MitmBody>& body);

// The response as HTTP text: status line without a reason phrase, headers and the body.
[[nodiscard]] std::string mitmRawResponse(const models::MitmExchange& exchange,
                                          const std::optional<models::MitmBody>& body);

// A curl command line that repeats the request; a body that is no text, or too long for one
// argument, is piped in from its Base64 form.
[[nodiscard]] std::string mitmCurl(const models::MitmExchange& exchange,
                                   const std::optional<models::MitmBody>& body);

// The path and query of an absolute URL ("/" for an empty path); any other text unchanged.
[[nodiscard]] std::string mitmUrlTarget(const std::string& url);

} // namespace mitm
