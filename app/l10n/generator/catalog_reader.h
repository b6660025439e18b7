#pragma once

#include "app/l10n/generator/catalog.h"
#include "app/l10n/generator/diagnostic.h"

#include <string>
#include <string_view>
#include <vector>

namespace l10n::generator {

// The locale a catalog file serves: its name without folder and extension ("zh_CN" for
// ".../zh_CN.json"), or none when that is not a locale name.
[[nodiscard]] std::optional<std::string> localeOfCatalogFile(std::string_view file);

// Reads the JSON text of the catalog `file`. The top level maps each key to its message. A
// message is a string, its text, or an object holding either "text" or plural forms under
// CLDR category names ("zero", "one", "two", "few", "many" and the required "other"). The
// English catalog, "en.json", also gives each parameterised message its "placeholders": an
// object from name to type ("text", "integer", "count" or "value") in the order the accessor
// takes them, at most one of them a count. Texts name placeholders in braces ("{count}").
// Each fault is added to `diagnostics` and its message left out, so that one run reports all.
[[nodiscard]] Catalog readCatalog(const std::string& file, std::string_view json,
                                  std::vector<Diagnostic>& diagnostics);

} // namespace l10n::generator
