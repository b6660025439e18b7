#pragma once

#include <string>

namespace l10n {

class AppLocalizations;
struct Locale;

// The name of a supported locale in the language of `words` ("Simplified Chinese" for zh_CN
// in English); any other locale gives its text form.
[[nodiscard]] std::string localeDisplayName(const Locale& locale, const AppLocalizations& words);

} // namespace l10n
