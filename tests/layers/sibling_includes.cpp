/*
 * Walks the source files below one parent folder and collects the quoted includes that lead from
 * one of its sections into another. The including file's path and the included path both go
 * through sectionOf, and a hit is a pair of sections that differ. Included paths are compared as
 * written and not looked up on disk.
 */
#include "tests/layers/sibling_includes.h"
#include "tests/layers/source_text.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace layers {

namespace {

namespace fs = std::filesystem;

// The section a path lies in: the first folder below <parent>, or nothing for a path outside
// <parent> or a file directly in it.
std::optional<std::string> sectionOf(std::string_view path, std::string_view parent)
{
    // The length test comes first so that path[parent.size()] is in range. The slash test keeps
    // "app/views2/a/x.h" from counting as inside "app/views".
    if (path.size() <= parent.size() || path.substr(0, parent.size()) != parent ||
        path[parent.size()] != '/')
        return std::nullopt;
    const std::string_view inside = path.substr(parent.size() + 1);
    const std::size_t slash = inside.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    // For "app/views/about/a.h" the inside part is "about/a.h", which gives "app/views/about".
    return std::string(parent) + "/" + std::string(inside.substr(0, slash));
}

// The path of a quoted include on the line, or nothing.
std::optional<std::string> quotedInclude(std::string_view line)
{
    const std::string text = trimmed(std::string(codeOf(line)));
    constexpr std::string_view kDirective = "#include \"";
    if (text.rfind(kDirective, 0) != 0)
        return std::nullopt;
    const std::size_t end = text.find('"', kDirective.size());
    if (end == std::string::npos)
        return std::nullopt;
    return text.substr(kDirective.size(), end - kDirective.size());
}

} // namespace

std::string pairOf(const SiblingInclude& include)
{
    return include.from + " -> " + include.to;
}

std::string describe(const SiblingInclude& include)
{
    return include.file + ":" + std::to_string(include.line) + ": includes \"" + include.include +
           "\": " + include.from + " reaches into its sibling " + include.to;
}

std::vector<SiblingInclude> findSiblingIncludes(const fs::path& root, std::string_view parent)
{
    std::vector<SiblingInclude> found;
    const fs::path folder = root / parent;
    // A missing folder gives an empty result; the iterator below would throw on it.
    if (!fs::is_directory(folder))
        return found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || !isSourceFile(entry.path()))
            continue;
        // Relative to the root and with '/' on each platform, so that it has the same form as
        // `parent` and the include paths.
        const std::string file = entry.path().lexically_relative(root).generic_string();
        const auto from = sectionOf(file, parent);
        if (!from)
            continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const auto include = quotedInclude(line);
            if (!include)
                continue;
            const auto to = sectionOf(*include, parent);
            if (to && *to != *from)
                found.push_back({file, number, *include, *from, *to});
        }
    }
    // Directory iteration has no fixed order, so sorting is what makes the result repeatable. A
    // line yields at most one include, so no two entries share a key.
    std::ranges::sort(found, {}, [](const SiblingInclude& include) {
        return std::pair(include.file, include.line);
    });
    return found;
}

} // namespace layers
