#pragma once

#include "app/l10n/generator/catalog.h"
#include "app/l10n/generator/diagnostic.h"

#include <span>
#include <string>
#include <vector>

namespace l10n::generator {

// Every catalog of the program, read and checked: English first, then the others in
// locale-name order. Faults of any file are all in `diagnostics`, and a set with any fault is
// not to be generated from.
struct CatalogSet {
    std::vector<Catalog> catalogs;
    std::vector<Diagnostic> diagnostics;

    [[nodiscard]] const Catalog& english() const { return catalogs.front(); }
};

// Reads and checks the catalog files `files`; `contents` holds each one's JSON text, or none
// where the file could not be read.
[[nodiscard]] CatalogSet readCatalogSet(std::span<const std::string> files,
                                        std::span<const std::optional<std::string>> contents);

} // namespace l10n::generator
