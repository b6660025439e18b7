#pragma once

#include <string_view>

namespace helper_fuzz {

// A fuzz input read as the server reads a connection: the head up to and including the empty
// line that ends it (without that line the head parser cannot know the head is whole, and
// refuses it), then the body. Without an empty line all of it is the head.
struct RequestBytes {
    std::string_view head;
    std::string_view body;
};

[[nodiscard]] inline RequestBytes splitRequestBytes(std::string_view input)
{
    constexpr std::string_view kHeadEnd = "\r\n\r\n";
    const auto end = input.find(kHeadEnd);
    if (end == std::string_view::npos)
        return {input, {}};
    return {input.substr(0, end + kHeadEnd.size()), input.substr(end + kHeadEnd.size())};
}

} // namespace helper_fuzz
