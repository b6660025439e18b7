#pragma once

#include "app/l10n/generator/catalog.h"
#include "app/l10n/generator/generated_file.h"

#include <span>
#include <vector>

namespace l10n::generator {

// One table source per catalog, its placeholders numbered in English's order, and the index
// of all of them. `catalogs` holds English too.
[[nodiscard]] std::vector<GeneratedFile> catalogSources(const Catalog& english,
                                                        std::span<const Catalog> catalogs);

} // namespace l10n::generator
