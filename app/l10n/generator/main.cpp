#include "app/l10n/generator/catalog_set.h"
#include "app/l10n/generator/catalog_sources.h"
#include "app/l10n/generator/key_sources.h"
#include "app/l10n/generator/source_output.h"

#include <algorithm>
#include <iostream>
#include <iterator>

// Generates the message layer from the catalog files:
//   l10n_catalog_generator <output folder> <catalog.json>...
// Exits with 1, naming file, key and reason of every fault, when a catalog is faulty.
int main(int argc, char** argv)
{
    using namespace l10n::generator;
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " <output folder> <catalog.json>...\n";
        return 2;
    }
    const std::vector<std::string> files(argv + 2, argv + argc);
    std::vector<std::optional<std::string>> contents;
    for (const std::string& file : files)
        contents.push_back(readFile(file));
    const CatalogSet set = readCatalogSet(files, contents);
    for (const Diagnostic& diagnostic : set.diagnostics)
        std::cerr << diagnostic.text() << '\n';
    if (!set.diagnostics.empty())
        return 1;
    std::vector<GeneratedFile> sources = keySources(set.english());
    std::ranges::move(catalogSources(set.english(), set.catalogs), std::back_inserter(sources));
    for (const GeneratedFile& source : sources) {
        if (!writeIfChanged(argv[1], source)) {
            std::cerr << argv[1] << "/" << source.path << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}
