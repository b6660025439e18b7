#pragma once

#include <string>

namespace helper {

struct HelperReply;

// The reply as HTTP/1.1 bytes, for the replies the helper sends without the server library: to
// a head the library is never shown. Such a reply always closes the connection.
[[nodiscard]] std::string closingReplyBytes(const HelperReply& reply);

} // namespace helper
