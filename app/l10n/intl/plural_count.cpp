#include "app/l10n/intl/plural_count.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace l10n {

namespace {

std::string numberText(double count)
{
    std::array<char, 32> buffer{};
    const bool whole = std::trunc(count) == count && std::abs(count) < 9.0e15;
    const auto result = whole ? std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                              static_cast<std::int64_t>(count))
                              : std::to_chars(buffer.data(), buffer.data() + buffer.size(), count);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

PluralCount::PluralCount(double count) : m_value(count), m_text(numberText(count)) {}

} // namespace l10n
