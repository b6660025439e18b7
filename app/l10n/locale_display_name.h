#pragma once

#include <string>

namespace l10n {

struct Locale;

// The name of a supported locale in the current language ("Simplified Chinese" for zh_CN
// in English); any other locale gives its text form. Needs a loaded locale.
[[nodiscard]] std::string localeDisplayName(const Locale& locale);

} // namespace l10n
