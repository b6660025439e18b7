#include "app/mitm/number_text.h"

#include "app/mitm/module_text.h"
#include "app/models/common/trimmed_text.h"

#include <QString>

#include <charconv>
#include <cstdint>

namespace mitm {

std::optional<records::Json> numberOf(std::string_view text)
{
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    const std::string_view value = models::trimmedView(text);
    if (!matches(number, value))
        return std::nullopt;
    std::int64_t integer = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), integer);
    if (error == std::errc() && end == value.data() + value.size())
        return records::Json(integer);
    // Out of range for an integer, or a decimal: read without the process locale.
    return records::Json(
        QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())).toDouble());
}

} // namespace mitm
