#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace layers {

// One include that breaks the layering: where it is, what it names and why it may not.
struct IncludeViolation {
    std::string file; // relative to the source root, with '/'
    int line = 0;
    std::string include;
    std::string reason;

    friend bool operator==(const IncludeViolation&, const IncludeViolation&) = default;
};

// "app/common/x.cpp:3: includes "app/core/y.h": <reason>".
[[nodiscard]] std::string describe(const IncludeViolation& violation);

// Reads every include of the libraries under `root` (app, toolkit, lumiq_ui, reactive,
// xboard_sdk, helper) and answers those that point to a higher layer than the build order
// allows, and those that bring the toolkit, the UI kit or Qt Widgets (any header named in
// `widgetHeaders`, or one under QtWidgets/) below the screens. Ordered by file, then line.
[[nodiscard]] std::vector<IncludeViolation>
findIncludeViolations(const std::filesystem::path& root,
                      const std::set<std::string>& widgetHeaders);

// The folders that hold sources but have no place in their parent's layer order: under app/ and
// lumiq_ui/ at any depth, and directly under toolkit/ and xboard_sdk/. As paths relative to
// `root` with '/', sorted. The folders of a platform/ folder are alternatives and need none.
[[nodiscard]] std::vector<std::string> findUnlistedFolders(const std::filesystem::path& root);

// The names of the headers in Qt's Widgets include folder.
[[nodiscard]] std::set<std::string> headersIn(const std::filesystem::path& folder);

} // namespace layers
