#pragma once

#include <string_view>

namespace l10n {

// One message of a catalog. A plain message keeps its text in `text`; a parameterised
// message keeps its template there (the form for every count) and, when it has one, the
// form for the plural category "one" in `one`.
struct CatalogEntry {
    std::string_view key;
    std::string_view text;
    std::string_view one = {};
};

} // namespace l10n
