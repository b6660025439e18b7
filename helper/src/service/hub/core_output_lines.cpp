#include "helper/src/service/hub/core_output_lines.h"

#include <cstdio>

namespace helper {

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid sequence at `bytes`, or 0 with `invalidLength` set to the length of the
// maximal prefix that could have started one.
std::size_t validSequenceLength(std::string_view bytes, std::size_t& invalidLength)
{
    const auto lead = static_cast<unsigned char>(bytes[0]);
    invalidLength = 1;
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= bytes.size())
            return 0;
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const bool inRange = i == 1 ? (byte >= low && byte <= high) : isContinuation(byte);
        if (!inRange)
            return 0;
        invalidLength = i + 1;
    }
    return length;
}

} // namespace

std::string decodeUtf8Lossy(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        std::size_t invalidLength = 0;
        const std::size_t length = validSequenceLength(bytes, invalidLength);
        if (length > 0) {
            out.append(bytes.substr(0, length));
            bytes.remove_prefix(length);
        } else {
            out.append("\xEF\xBF\xBD");
            bytes.remove_prefix(invalidLength);
        }
    }
    return out;
}

std::string exitCodeText(std::uint32_t code)
{
    if ((code & 0x80000000u) == 0)
        return "exit code: " + std::to_string(code);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%x", code);
    return std::string("exit code: 0x") + hex;
}

void CoreOutputLines::feed(std::string_view bytes)
{
    for (;;) {
        const auto end = bytes.find('\n');
        if (end == std::string_view::npos) {
            m_pending.append(bytes);
            return;
        }
        m_pending.append(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
        if (!m_pending.empty() && m_pending.back() == '\r')
            m_pending.pop_back();
        m_sink(decodeUtf8Lossy(m_pending));
        m_pending.clear();
    }
}

void CoreOutputLines::finish()
{
    if (m_pending.empty())
        return;
    m_sink(decodeUtf8Lossy(m_pending));
    m_pending.clear();
}

} // namespace helper
