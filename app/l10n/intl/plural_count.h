#pragma once

#include <concepts>
#include <string>

namespace l10n {

// The number that selects the form of a plural message, with the text it is shown as.
// The constructors are implicit so that accessors take counts as callers hold them.
class PluralCount final {
public:
    template <std::integral T>
    PluralCount(T count) : m_value(static_cast<double>(count)), m_text(std::to_string(count))
    {}
    // A whole number held as a fractional one counts, and shows, as that integer.
    PluralCount(double count);

    [[nodiscard]] double value() const { return m_value; }
    [[nodiscard]] const std::string& text() const { return m_text; }
    [[nodiscard]] bool isOne() const { return m_value == 1.0; }

private:
    double m_value;
    std::string m_text;
};

} // namespace l10n
