#pragma once

#include <string_view>

namespace l10n {

// One message of a catalog. A plain message keeps its text in `text`; a parameterised
// message keeps its template there, which is also the form for the plural category "other"
// and for every category the catalog gives no form of. The other fields hold the forms of
// the remaining CLDR categories, empty when the catalog gives none.
struct CatalogEntry {
    std::string_view key;
    std::string_view text;
    std::string_view one = {};
    std::string_view zero = {};
    std::string_view two = {};
    std::string_view few = {};
    std::string_view many = {};

    // The form given for `category` ("zero", "one", "two", "few", "many" or "other"), or
    // empty when there is none.
    [[nodiscard]] constexpr std::string_view form(std::string_view category) const
    {
        if (category == "other")
            return text;
        if (category == "one")
            return one;
        if (category == "zero")
            return zero;
        if (category == "two")
            return two;
        if (category == "few")
            return few;
        if (category == "many")
            return many;
        return {};
    }
};

} // namespace l10n
