#pragma once

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace helper {

// A Unix account as SID text: "S-1-22-1-" and the uid, so owners compare the same way as on
// Windows.
[[nodiscard]] inline std::string accountSid(std::uint32_t uid)
{
    return "S-1-22-1-" + std::to_string(uid);
}

// The uid of a Unix account's SID text. Throws std::runtime_error for any other SID.
[[nodiscard]] inline std::uint32_t uidOfAccountSid(const std::string& sid)
{
    constexpr std::string_view kPrefix = "S-1-22-1-";
    std::uint32_t uid = 0;
    const char* end = sid.data() + sid.size();
    if (!sid.starts_with(kPrefix) ||
        std::from_chars(sid.data() + kPrefix.size(), end, uid).ptr != end)
        throw std::runtime_error("the owner is not a Unix account: " + sid);
    return uid;
}

} // namespace helper
