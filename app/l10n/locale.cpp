#include "app/l10n/locale.h"

namespace l10n {

std::string Locale::toString() const
{
    std::string text = languageCode;
    if (scriptCode && !scriptCode->empty())
        text += "_" + *scriptCode;
    if (countryCode && !countryCode->empty())
        text += "_" + *countryCode;
    return text;
}

} // namespace l10n
