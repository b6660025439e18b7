#include "app/common/compact_number.h"

#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

namespace common {

std::string formatCompactNumber(std::int64_t value)
{
    static const icu::number::LocalizedNumberFormatter formatter =
        icu::number::NumberFormatter::withLocale(icu::Locale::getEnglish())
            .notation(icu::number::Notation::compactShort());
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = formatter.formatInt(value, status).toString(status);
    std::string result;
    if (U_FAILURE(status))
        return std::to_string(value);
    text.toUTF8String(result);
    return result;
}

} // namespace common
