#pragma once

#include <string_view>

namespace l10n::generator {

// The first line of every generated source.
inline constexpr std::string_view kGeneratedNotice =
    "// Generated from app/l10n/catalogs/ by l10n_catalog_generator. Do not edit.\n";

} // namespace l10n::generator
