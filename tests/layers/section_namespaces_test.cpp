/*
 * Applies the namespace rule to the real tree, then to planted files that show what is reported
 * and what is let through. Both tests go through one helper that runs the search for each parent
 * folder with its outer namespace and joins the results. The planted cases live in a temporary
 * tree that usually has just one of those parents, so the search has to cope with the other being
 * absent.
 */
#include "tests/layers/section_namespaces.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

namespace layers {
namespace {

namespace fs = std::filesystem;

// The folders whose subfolders each keep to one namespace, and the namespace those are in.
constexpr std::pair<std::string_view, std::string_view> kParents[] = {{"app/views", "views"},
                                                                      {"app/features", "features"}};

// Results are joined in the order of kParents, so everything under app/views comes before
// app/features; sorting by file and line holds within each parent only.
std::vector<StrayNamespace> strayNamespacesUnder(const fs::path& root)
{
    std::vector<StrayNamespace> found;
    for (const auto& [parent, outer] : kParents)
        std::ranges::move(findStrayNamespaces(root, parent, outer), std::back_inserter(found));
    return found;
}

TEST(SectionNamespaces, EachViewsSectionAndFeaturesFolderOpensOnlyItsOwnNamespace)
{
    // Non-fatal failures, so a single run names all the stray blocks.
    for (const StrayNamespace& stray : strayNamespacesUnder(PELAXON_SOURCE_DIR))
        ADD_FAILURE() << describe(stray);
}

// Each row plants one file with the text given.
TEST(SectionNamespaces, NamesEachPlantedNamespaceOutsideItsSection)
{
    struct Case {
        const char* name;
        const char* file;
        const char* text;
        // This pointer decides which half of the loop body a row goes through; `expected` is read
        // only when it is set.
        const char* stray;    // the namespace found, or null when none should be
        const char* expected; // the namespace the file's folder lives in, when one is found
    };
    // Near misses stand beside the offenders: a namespace with only type declarations passes, but
    // one function declaration or one variable in it makes it stray. In the row "after its
    // section's block" the scan must leave views::tools, with its unnamed inner block, at the top
    // level again to notice the second namespace.
    const Case cases[] = {
        {"its section's namespace", "app/views/tools/planted.h",
         "namespace views::tools {\nclass A {};\n}\n", nullptr, nullptr},
        {"nested in its section's", "app/views/profiles/custom/rules/planted.cpp",
         "namespace views::profiles::custom::rules {\nvoid f() {}\n}\n", nullptr, nullptr},
        {"a features folder's namespace", "app/features/form/planted.h",
         "namespace features::form {\nclass A {};\n}\n", nullptr, nullptr},
        {"an unnamed namespace", "app/views/tools/planted.cpp", "namespace {\nvoid f() {}\n}\n",
         nullptr, nullptr},
        {"another layer named ahead", "app/views/tools/planted.h",
         "namespace reactive {\nclass Container;\ntemplate <typename T>\nclass Holder;\n"
         "enum class Mode : int;\n}\n",
         nullptr, nullptr},
        {"named ahead in a nested namespace", "app/views/tools/planted.h",
         "namespace lumiq {\nnamespace glyphs {\nstruct Glyph;\n}\n}\n", nullptr, nullptr},
        {"a namespace alias", "app/views/tools/planted.cpp", "namespace fs = std::filesystem;\n",
         nullptr, nullptr},
        {"in a comment", "app/views/tools/planted.cpp", "// namespace tools {\n", nullptr, nullptr},
        {"in a string", "app/views/tools/planted.cpp",
         "const char* kText = \"namespace tools { int x; }\";\n", nullptr, nullptr},
        {"the old flat namespace", "app/views/tools/planted.h",
         "#pragma once\nnamespace tools {\nclass A {};\n}\n", "tools", "views::tools"},
        {"the layer's namespace alone", "app/views/theme/font_family/planted.cpp",
         "namespace views {\nvoid f() {}\n}\n", "views", "views::theme"},
        {"the sections' namespace in a features folder", "app/features/settings_rows/planted.cpp",
         "namespace views {\nvoid f() {}\n}\n", "views", "features::settings_rows"},
        {"another section's namespace", "app/views/tools/planted.cpp",
         "namespace views::about {\nvoid f();\n}\n", "views::about", "views::tools"},
        {"a longer name with its section's start", "app/views/tools/planted.cpp",
         "namespace views::toolsets {\nvoid f();\n}\n", "views::toolsets", "views::tools"},
        {"a definition among forward declarations", "app/views/tools/planted.h",
         "namespace reactive {\nclass Container;\ninline int kLimit = 1;\n}\n", "reactive",
         "views::tools"},
        {"a function named ahead in another layer", "app/views/tools/planted.h",
         "namespace widgets {\nvoid f();\n}\n", "widgets", "views::tools"},
        {"after its section's block", "app/views/tools/planted.cpp",
         "namespace views::tools {\nnamespace {\n}\n}\nnamespace tools {\nint x;\n}\n", "tools",
         "views::tools"},
        {"outside the sections", "app/pages/home/planted.cpp", "namespace home {\nint x;\n}\n",
         nullptr, nullptr},
        {"directly in app/views", "app/views/planted.cpp", "namespace views {\nint x;\n}\n",
         nullptr, nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A new folder per row, removed at the end of the pass, so one row's file cannot show up
        // in the next row's result.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const fs::path root = dir.path().toStdString();
        // The stream in the next statement creates the file but not its folders, so they have to
        // exist first.
        fs::create_directories((root / row.file).parent_path());
        // The temporary stream closes at the end of this statement, which puts the text on disk
        // before the search opens the file.
        std::ofstream(root / row.file) << row.text;
        const auto found = strayNamespacesUnder(root);
        if (!row.stray) {
            // describe runs only if the expectation fails, so front() is not called on an empty
            // vector.
            EXPECT_TRUE(found.empty()) << describe(found.front());
            continue;
        }
        // Ends the test on any other count, because the checks below read found[0]; the rows after
        // a failing one are then not run.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].file, row.file);
        EXPECT_EQ(found[0].name, row.stray);
        // Derived from the folder, not from the text: "namespace views" in
        // app/features/settings_rows expects "features::settings_rows". The line number is not
        // compared in this table.
        EXPECT_EQ(found[0].expected, row.expected);
    }
}

} // namespace
} // namespace layers
