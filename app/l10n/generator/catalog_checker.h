#pragma once

#include "app/l10n/generator/catalog.h"
#include "app/l10n/generator/diagnostic.h"

#include <set>
#include <vector>

namespace l10n::generator {

// Checks `catalog` against `english`, which may be the same catalog, and adds a diagnostic
// for each key English lacks, each placeholder a text names that English does not give the
// key, and each plural form of a category outside `categories` (the categories the rules of
// the catalog's language use) or on a message English gives no count.
void checkCatalog(const Catalog& english, const Catalog& catalog,
                  const std::set<PluralCategory>& categories, std::vector<Diagnostic>& diagnostics);

} // namespace l10n::generator
