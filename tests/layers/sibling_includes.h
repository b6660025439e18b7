#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

// One include from a section folder into another folder of the same parent: the sections of a
// screen folder share through the layers below them, not through each other.
struct SiblingInclude {
    std::string file; // relative to the source root, with '/'
    int line = 0;
    std::string include;
    std::string from; // the including section's folder, "app/views/tools"
    std::string to;   // the included section's folder, "app/views/about"

    friend bool operator==(const SiblingInclude&, const SiblingInclude&) = default;
};

// "app/views/tools -> app/views/about": the key of an allow-list line.
[[nodiscard]] std::string pairOf(const SiblingInclude& include);

// "app/views/a/x.cpp:3: includes "app/views/b/y.h": app/views/a reaches into its sibling
// app/views/b".
[[nodiscard]] std::string describe(const SiblingInclude& include);

// Every include, in the sources under root/<parent>, of a header in another section folder of
// <parent> (a folder directly under it). Includes inside one section, at any depth, and of
// files outside <parent> are left alone. Ordered by file, then line.
[[nodiscard]] std::vector<SiblingInclude> findSiblingIncludes(const std::filesystem::path& root,
                                                              std::string_view parent);

} // namespace layers
