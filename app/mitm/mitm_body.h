#pragma once

#include "app/models/mitm/mitm_body_content.h"
#include "app/models/mitm/mitm_exchange.h"

#include <optional>
#include <string>
#include <string_view>

// How the inspector shows a captured body: text, an image, a Protobuf field dump or binary
// data. Pure functions of their arguments, so that they run on background workers.
namespace mitm {

// The content to show for body, whose side carries contentType ("" for none). Throws
// a CodedFailure kMitmBodyNotBase64 when the data is not Base64.
[[nodiscard]] models::MitmBodyContent readMitmBody(const models::MitmBody& body,
                                                   const std::string& contentType);

// The content as text once its bytes were converted to UTF-8; the content unchanged when the
// converted text does not read as text.
[[nodiscard]] models::MitmBodyContent readMitmCharsetText(const models::MitmBodyContent& content,
                                                          const std::string& converted,
                                                          const std::string& contentType);

// The start of text shown inline: at most 3,000 characters and 30 lines.
[[nodiscard]] std::string bodyPreview(const std::string& text);

// The highlighting for text of the given media type; without one, JSON is told by its first
// character.
[[nodiscard]] models::Language languageOf(std::string_view mediaType, std::string_view text);

// Text with a few stray control characters shown as U+FFFD; none when it holds a NUL or more
// control characters than one in a hundred.
[[nodiscard]] std::optional<std::string> sanitizeText(std::string text);

} // namespace mitm
