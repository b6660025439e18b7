#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

// A namespace opened at a file's top level in a section folder that is not the section's own:
// the code of app/views/<section>/ lives in views::<section> or below it, that of
// app/features/<topic>/ in features::<topic>.
struct StrayNamespace {
    std::string file; // relative to the source root, with '/'
    int line = 0;
    std::string name;     // "dashboard"
    std::string expected; // "views::dashboard"

    friend bool operator==(const StrayNamespace&, const StrayNamespace&) = default;
};

// "app/views/tools/x.cpp:3: opens namespace about; the code of app/views/tools lives in
// views::tools".
[[nodiscard]] std::string describe(const StrayNamespace& stray);

// Every top-level namespace block, in the sources under root/<parent>/<section>/, that is neither
// <outer>::<section> (or a namespace nested in it) nor unnamed, and that holds more than forward
// declarations of types (another layer's classes named ahead). Files directly in <parent> belong to
// no section and are left alone. Ordered by file, then line.
[[nodiscard]] std::vector<StrayNamespace> findStrayNamespaces(const std::filesystem::path& root,
                                                              std::string_view parent,
                                                              std::string_view outer);

} // namespace layers
