#include "tests/layers/bare_throws.h"
#include "tests/layers/source_text.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace layers {

namespace {

namespace fs = std::filesystem;

// An invalid argument that outside input reaches is a failure the caller meets like any other,
// and one that only a programmer causes is a logic error: neither is thrown bare.
constexpr std::string_view kUncodedTypes[] = {"std::runtime_error", "std::invalid_argument"};

} // namespace

std::string describe(const BareThrow& bareThrow)
{
    return bareThrow.file + ":" + std::to_string(bareThrow.line) + ": throws a " + bareThrow.type +
           ", which carries no code";
}

std::vector<BareThrow> findBareThrows(const fs::path& root)
{
    std::vector<BareThrow> found;
    const fs::path app = root / "app";
    if (!fs::exists(app))
        return found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(app)) {
        if (!entry.is_regular_file() || !isSourceFile(entry.path()))
            continue;
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string_view code = codeOf(line);
            for (const std::string_view type : kUncodedTypes)
                if (code.find("throw " + std::string(type) + "(") != std::string_view::npos)
                    found.push_back({relative, number, std::string(type)});
        }
    }
    std::ranges::sort(found, {},
                      [](const BareThrow& bare) { return std::pair(bare.file, bare.line); });
    return found;
}

} // namespace layers
