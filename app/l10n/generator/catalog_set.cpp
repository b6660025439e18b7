#include "app/l10n/generator/catalog_set.h"

#include "app/l10n/generator/catalog_checker.h"
#include "app/l10n/generator/catalog_reader.h"
#include "app/l10n/generator/plural_categories.h"

#include <algorithm>
#include <cassert>

namespace l10n::generator {

namespace {

// English first, so that the key sources and the fallback find it in one place.
bool comesBefore(const Catalog& a, const Catalog& b)
{
    if ((a.locale == "en") != (b.locale == "en"))
        return a.locale == "en";
    return a.locale < b.locale;
}

void rejectRepeatedLocales(CatalogSet& set)
{
    for (std::size_t i = 1; i < set.catalogs.size(); ++i) {
        if (set.catalogs[i].locale == set.catalogs[i - 1].locale) {
            set.diagnostics.push_back({set.catalogs[i].file,
                                       {},
                                       "a second catalog of " + set.catalogs[i].locale +
                                           ", after " + set.catalogs[i - 1].file});
        }
    }
}

} // namespace

CatalogSet readCatalogSet(std::span<const std::string> files,
                          std::span<const std::optional<std::string>> contents)
{
    assert(files.size() == contents.size());
    CatalogSet set;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!contents[i]) {
            set.diagnostics.push_back({files[i], {}, "the file cannot be read"});
            continue;
        }
        Catalog catalog = readCatalog(files[i], *contents[i], set.diagnostics);
        if (!catalog.locale.empty())
            set.catalogs.push_back(std::move(catalog));
    }
    std::ranges::stable_sort(set.catalogs, comesBefore);
    if (set.catalogs.empty() || set.catalogs.front().locale != "en") {
        set.diagnostics.push_back(
            {"en.json", {}, "the English catalog, which gives every key, is missing"});
        return set;
    }
    rejectRepeatedLocales(set);
    for (const Catalog& catalog : set.catalogs)
        checkCatalog(set.english(), catalog, pluralCategories(catalog.locale), set.diagnostics);
    return set;
}

} // namespace l10n::generator
