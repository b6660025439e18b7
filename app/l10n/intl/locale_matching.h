#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace l10n {

// Locale names are texts such as "en", "en_US" or "zh_Hans_CN", compared exactly.

// "C" becomes "en_ISO"; a name of five characters or more with a separator ("-" or "_")
// at index 2 or 3 becomes language, "_" and the rest, the rest upper-cased when it has at
// most three characters ("en-us" gives "en_US"); every other name stays unchanged.
[[nodiscard]] std::string canonicalizedLocale(std::string_view name);

// The language and region of a name that carries a four-letter script after its language
// ("zh_Hans_CN" gives "zh_CN"); shorter names stay unchanged.
[[nodiscard]] std::string languageAndRegion(std::string_view name);

// The language alone, lower-cased ("en_US" gives "en").
[[nodiscard]] std::string shortLocale(std::string_view name);

// The other code of a language known by two codes ("iw" and "he", "fil" and "tl", "id" and
// "in", "no" and "nb"); every other name stays unchanged.
[[nodiscard]] std::string deprecatedLocale(std::string_view name);

// The first of the name, its canonical form, its language and region, its language, its
// alias, the alias of its language, the alias of its canonical form and "fallback" that
// `exists` accepts, or nothing when it accepts none of them.
[[nodiscard]] std::optional<std::string>
matchLocale(std::string_view name, const std::function<bool(std::string_view)>& exists);

} // namespace l10n
