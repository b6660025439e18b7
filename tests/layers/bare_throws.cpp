#include "tests/layers/bare_throws.h"
#include "tests/layers/source_text.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace layers {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBareThrow = "throw std::runtime_error(";

} // namespace

std::string describe(const BareThrow& bareThrow)
{
    return bareThrow.file + ":" + std::to_string(bareThrow.line) +
           ": throws a std::runtime_error, which carries no code";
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
        for (int number = 1; std::getline(in, line); ++number)
            if (codeOf(line).find(kBareThrow) != std::string_view::npos)
                found.push_back({relative, number});
    }
    std::ranges::sort(found, {},
                      [](const BareThrow& bare) { return std::pair(bare.file, bare.line); });
    return found;
}

} // namespace layers
