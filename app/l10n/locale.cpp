#include "app/l10n/locale.h"

#include <vector>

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

std::optional<Locale> localeFromSetting(const std::optional<std::string>& setting)
{
    if (!setting || setting->empty())
        return std::nullopt;
    std::vector<std::string> parts(1);
    for (const char c : *setting) {
        if (c == '_')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    switch (parts.size()) {
    case 1:
        return Locale{parts[0], std::nullopt, std::nullopt};
    case 2:
        return Locale{parts[0], std::nullopt, parts[1]};
    case 3:
        return Locale{parts[0], parts[1], parts[2]};
    default:
        return std::nullopt;
    }
}

} // namespace l10n
