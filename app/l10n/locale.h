#pragma once

#include <optional>
#include <string>

namespace l10n {

// A locale as the interface reports it: a language code and, when known, a script and a
// country code. An absent code and an empty one are told apart, as locale names need.
struct Locale {
    std::string languageCode;
    std::optional<std::string> scriptCode;
    std::optional<std::string> countryCode;

    // The language code, then "_" and each of script and country that is present and not
    // empty ("zh_Hans_CN").
    [[nodiscard]] std::string toString() const;

    friend bool operator==(const Locale&, const Locale&) = default;
};

// The locale a stored setting names: its parts between "_" are a language; a language and a
// country; or a language, a script and a country. None for no or an empty setting and for any other
// number of parts, which means the platform's own locale.
[[nodiscard]] std::optional<Locale> localeFromSetting(const std::optional<std::string>& setting);

} // namespace l10n
