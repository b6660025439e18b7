#include "tests/layers/section_namespaces.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace layers {
namespace {

namespace fs = std::filesystem;

TEST(SectionNamespaces, EachViewsSectionOpensOnlyItsOwnNamespace)
{
    for (const StrayNamespace& stray :
         findStrayNamespaces(PELAXON_SOURCE_DIR, "app/views", "views"))
        ADD_FAILURE() << describe(stray);
}

// Each row plants one file under app/views/ with the text given.
TEST(SectionNamespaces, NamesEachPlantedNamespaceOutsideItsSection)
{
    struct Case {
        const char* name;
        const char* file;
        const char* text;
        const char* stray; // the namespace found, or null when none should be
    };
    const Case cases[] = {
        {"its section's namespace", "app/views/tools/planted.h",
         "namespace views::tools {\nclass A {};\n}\n", nullptr},
        {"nested in its section's", "app/views/profiles/custom/rules/planted.cpp",
         "namespace views::profiles::custom::rules {\nvoid f() {}\n}\n", nullptr},
        {"an unnamed namespace", "app/views/tools/planted.cpp", "namespace {\nvoid f() {}\n}\n",
         nullptr},
        {"another layer named ahead", "app/views/tools/planted.h",
         "namespace reactive {\nclass Container;\ntemplate <typename T>\nclass Holder;\n"
         "enum class Mode : int;\n}\n",
         nullptr},
        {"named ahead in a nested namespace", "app/views/tools/planted.h",
         "namespace lumiq {\nnamespace glyphs {\nstruct Glyph;\n}\n}\n", nullptr},
        {"a namespace alias", "app/views/tools/planted.cpp", "namespace fs = std::filesystem;\n",
         nullptr},
        {"in a comment", "app/views/tools/planted.cpp", "// namespace tools {\n", nullptr},
        {"in a string", "app/views/tools/planted.cpp",
         "const char* kText = \"namespace tools { int x; }\";\n", nullptr},
        {"the old flat namespace", "app/views/tools/planted.h",
         "#pragma once\nnamespace tools {\nclass A {};\n}\n", "tools"},
        {"the layer's namespace alone", "app/views/theme/font_family/planted.cpp",
         "namespace views {\nvoid f() {}\n}\n", "views"},
        {"another section's namespace", "app/views/tools/planted.cpp",
         "namespace views::about {\nvoid f();\n}\n", "views::about"},
        {"a longer name with its section's start", "app/views/tools/planted.cpp",
         "namespace views::toolsets {\nvoid f();\n}\n", "views::toolsets"},
        {"a definition among forward declarations", "app/views/tools/planted.h",
         "namespace reactive {\nclass Container;\ninline int kLimit = 1;\n}\n", "reactive"},
        {"a function named ahead in another layer", "app/views/tools/planted.h",
         "namespace widgets {\nvoid f();\n}\n", "widgets"},
        {"after its section's block", "app/views/tools/planted.cpp",
         "namespace views::tools {\nnamespace {\n}\n}\nnamespace tools {\nint x;\n}\n", "tools"},
        {"outside the sections", "app/pages/home/planted.cpp", "namespace home {\nint x;\n}\n",
         nullptr},
        {"directly in app/views", "app/views/planted.cpp", "namespace views {\nint x;\n}\n",
         nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const fs::path root = dir.path().toStdString();
        fs::create_directories((root / row.file).parent_path());
        std::ofstream(root / row.file) << row.text;
        const auto found = findStrayNamespaces(root, "app/views", "views");
        if (!row.stray) {
            EXPECT_TRUE(found.empty()) << describe(found.front());
            continue;
        }
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].file, row.file);
        EXPECT_EQ(found[0].name, row.stray);
        const std::string file = row.file;
        const std::string section = file.substr(10, file.find('/', 10) - 10);
        EXPECT_EQ(found[0].expected, "views::" + section);
    }
}

} // namespace
} // namespace layers
