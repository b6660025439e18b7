#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace l10n {

// An argument that a message shows by its ordinary text form: a text unchanged, an integer
// in plain decimal. The constructors are implicit so that callers pass either directly.
class MessageValue final {
public:
    MessageValue(const char* text) : m_text(text) {}
    MessageValue(std::string_view text) : m_text(text) {}
    MessageValue(const std::string& text) : m_text(text) {}
    template <std::integral T>
    MessageValue(T number) : m_text(std::to_string(number))
    {}

    [[nodiscard]] const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace l10n
