#pragma once

#include <QCoroTask>

#include <functional>
#include <string>
#include <vector>

namespace fonts {

// Names of the installed font families, as offered by the font-family setting.
using FontFamilies = std::vector<std::string>;
using SystemFontFamiliesReader = std::function<QCoro::Task<FontFamilies>()>;

// Trimmed names without empty or hidden (".") ones, the first spelling of each name under
// case-insensitive comparison, sorted by their lower-case forms.
[[nodiscard]] FontFamilies cleanFontFamilies(const FontFamilies& names);

// Enumerates the font database afresh on every call; needs a QGuiApplication.
[[nodiscard]] FontFamilies readSystemFontFamilies();

// Runs the installed reader: by default readSystemFontFamilies on a background worker, so
// the UI thread never waits for the font database.
[[nodiscard]] QCoro::Task<FontFamilies> systemFontFamilies();

// Runs `reader`; a failure is logged as a warning, "loadSystemFontFamilies: " and the error, and
// gives no families, so that a page offering them only loses the installed ones.
[[nodiscard]] QCoro::Task<FontFamilies> loadSystemFontFamilies(SystemFontFamiliesReader reader);

// Replaces the reader (tests, other platforms) and returns the one it replaced.
SystemFontFamiliesReader setSystemFontFamiliesReader(SystemFontFamiliesReader reader);

} // namespace fonts
