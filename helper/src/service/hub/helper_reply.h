#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace helper {

// One complete HTTP reply of the helper API, independent of the server library.
struct HelperReply {
    int status = 200;
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // The connection is closed after this reply (and says so with "Connection: close").
    bool closeConnection = false;

    [[nodiscard]] std::optional<std::string> header(std::string_view name) const;

    bool operator==(const HelperReply&) const = default;
};

[[nodiscard]] HelperReply errorReply(int status, std::string_view code, std::string_view message,
                                     std::optional<std::int32_t> osError = std::nullopt);
[[nodiscard]] HelperReply startReply(std::string_view sessionId, std::uint32_t pid);
[[nodiscard]] HelperReply stopReply(int status, std::string_view sessionId, bool stopped,
                                    std::optional<std::string_view> reason);
[[nodiscard]] HelperReply textReply(int status, std::string body);

} // namespace helper
