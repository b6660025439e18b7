#include "app/models/record/compact_json_parse.h"

#include "app/models/record/json_parse.h"

#include <cstdint>

namespace records {
namespace {

// Past these the text goes to the full parser: deeper nesting would recurse further, and a
// repeated key is looked for by a scan of the keys before it.
constexpr int kCompactMaxDepth = 32;
constexpr std::size_t kCompactMaxKeys = 32;
constexpr std::size_t kCompactUsualKeys = 8;
// No integer of up to 18 digits overflows.
constexpr std::ptrdiff_t kCompactMaxDigits = 18;

// Reads the compact form, answering false wherever the text leaves it; what it built then is
// thrown away.
class CompactJsonReader final {
public:
    explicit CompactJsonReader(std::string_view text)
        : m_at(text.data()), m_end(text.data() + text.size())
    {}

    bool read(Json& out)
    {
        skipSpace();
        if (!value(out, 0))
            return false;
        skipSpace();
        return m_at == m_end;
    }

private:
    bool value(Json& out, int depth)
    {
        if (m_at == m_end)
            return false;
        switch (*m_at) {
        case '{':
            return object(out, depth + 1);
        case '[':
            return array(out, depth + 1);
        case '"': {
            std::string_view text;
            if (!string(text))
                return false;
            out = std::string(text);
            return true;
        }
        case 't':
            return literal("true", out, true);
        case 'f':
            return literal("false", out, false);
        case 'n':
            return literal("null", out, nullptr);
        default:
            return number(out);
        }
    }

    bool object(Json& out, int depth)
    {
        if (depth > kCompactMaxDepth)
            return false;
        ++m_at;
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        skipSpace();
        if (consume('}'))
            return true;
        for (;;) {
            skipSpace();
            std::string_view key;
            if (!string(key))
                return false;
            skipSpace();
            if (!consume(':'))
                return false;
            skipSpace();
            // A repeated key keeps its first place and takes the last value, as the full
            // parser has it.
            Json* slot = nullptr;
            for (auto& member : members) {
                if (member.first == key) {
                    slot = &member.second;
                    break;
                }
            }
            if (!slot) {
                if (members.size() >= kCompactMaxKeys)
                    return false;
                // A key's text is copied, not moved, when the members grow: one step to the
                // size of a usual definition spares most of those copies.
                if (members.size() == 1)
                    members.reserve(kCompactUsualKeys);
                slot = &members.emplace_back(std::string(key), nullptr).second;
            }
            if (!value(*slot, depth))
                return false;
            skipSpace();
            if (!consume(','))
                return consume('}');
        }
    }

    bool array(Json& out, int depth)
    {
        if (depth > kCompactMaxDepth)
            return false;
        ++m_at;
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        skipSpace();
        if (consume(']'))
            return true;
        for (;;) {
            skipSpace();
            if (!value(items.emplace_back(), depth))
                return false;
            skipSpace();
            if (!consume(','))
                return consume(']');
        }
    }

    // Plain ASCII up to the closing quote; an escape, a control character or any other byte
    // leaves the compact form.
    bool string(std::string_view& out)
    {
        if (!consume('"'))
            return false;
        const char* start = m_at;
        for (; m_at != m_end; ++m_at) {
            const auto c = static_cast<unsigned char>(*m_at);
            if (c == '"') {
                out = std::string_view(start, static_cast<std::size_t>(m_at - start));
                ++m_at;
                return true;
            }
            if (c == '\\' || c < 0x20 || c >= 0x80)
                return false;
        }
        return false;
    }

    // An integer: unsigned unless negative, as the full parser reads it. Fractions and
    // exponents leave the compact form.
    bool number(Json& out)
    {
        const bool negative = consume('-');
        const char* digits = m_at;
        std::uint64_t magnitude = 0;
        for (; m_at != m_end && *m_at >= '0' && *m_at <= '9'; ++m_at)
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(*m_at - '0');
        const std::ptrdiff_t count = m_at - digits;
        if (count == 0 || count > kCompactMaxDigits || (count > 1 && *digits == '0'))
            return false;
        if (m_at != m_end && (*m_at == '.' || *m_at == 'e' || *m_at == 'E'))
            return false;
        if (negative)
            out = -static_cast<Json::number_integer_t>(magnitude);
        else
            out = static_cast<Json::number_unsigned_t>(magnitude);
        return true;
    }

    template <typename T>
    bool literal(std::string_view word, Json& out, T value)
    {
        if (static_cast<std::size_t>(m_end - m_at) < word.size() ||
            std::string_view(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        out = value;
        return true;
    }

    bool consume(char c)
    {
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    const char* m_at;
    const char* m_end;
};

} // namespace

Json parseCompactJson(std::string_view text)
{
    Json value;
    if (CompactJsonReader(text).read(value))
        return value;
    return parseJson(text);
}

} // namespace records
