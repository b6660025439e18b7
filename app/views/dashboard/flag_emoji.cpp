/*
 * Shifts both letters of a country code by one fixed offset, into the regional-indicator symbols.
 */
#include "app/views/dashboard/flag_emoji.h"

namespace views::dashboard {

QString flagEmoji(const QString& code)
{
    const QString upper = code.toUpper();
    if (upper.size() != 2)
        return code;
    char32_t flag[2];
    for (qsizetype index = 0; index < 2; ++index) {
        const char16_t letter = upper[index].unicode();
        if (letter < u'A' || letter > u'Z')
            return code;
        // 'A' is 65, so it becomes 127462, which is U+1F1E6.
        flag[index] = char32_t(letter) + 127397;
    }
    return QString::fromUcs4(flag, 2);
}

} // namespace views::dashboard
