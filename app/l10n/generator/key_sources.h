#pragma once

#include "app/l10n/generator/catalog.h"
#include "app/l10n/generator/generated_file.h"

#include <vector>

namespace l10n::generator {

// The sources that every catalog shares, from the English one: the `MessageKey` enum, the key
// table, and the declarations and definitions of the accessors of `AppLocalizations`.
[[nodiscard]] std::vector<GeneratedFile> keySources(const Catalog& english);

} // namespace l10n::generator
