#include "tests/layers/bare_throws.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace layers {
namespace {

namespace fs = std::filesystem;

TEST(BareThrows, TheApplicationThrowsNoFailureWithoutACode)
{
    for (const BareThrow& bareThrow : findBareThrows(PELAXON_SOURCE_DIR))
        ADD_FAILURE() << describe(bareThrow);
}

// Each row plants one file whose second line is the code given.
TEST(BareThrows, FindsABareRuntimeErrorAndLeavesCodedAndLogicErrorsAlone)
{
    struct Case {
        const char* name;
        const char* file;
        const char* code;
        const char* found; // the type found, or nullptr
    };
    const Case cases[] = {
        {"a bare runtime error", "app/common/planted.cpp",
         "    throw std::runtime_error(\"Cannot read \" + path);", "std::runtime_error"},
        {"one in a header", "app/core/planted.h", "        throw std::runtime_error(text);",
         "std::runtime_error"},
        {"a bare invalid argument", "app/common/planted.cpp",
         "    throw std::invalid_argument(\"Invalid URL: \" + text);", "std::invalid_argument"},
        {"a coded failure", "app/common/planted.cpp",
         "    throw records::CodedFailure(records::codes::kFileUnreadable, text);", nullptr},
        {"a programmer error", "app/common/planted.cpp", "    throw std::logic_error(\"twice\");",
         nullptr},
        {"one named in a comment", "app/common/planted.cpp",
         "    // never throw std::runtime_error( here", nullptr},
        {"one in a test", "tests/app/planted.cpp", "    throw std::runtime_error(\"x\");", nullptr},
        {"one in the helper", "helper/src/planted.cpp", "    throw std::runtime_error(\"x\");",
         nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const fs::path base = root.path().toStdString();
        fs::create_directories((base / row.file).parent_path());
        std::ofstream(base / row.file) << "#include <stdexcept>\n" << row.code << "\n";
        const std::vector<BareThrow> expected =
            row.found ? std::vector<BareThrow>{{row.file, 2, row.found}} : std::vector<BareThrow>{};
        EXPECT_EQ(findBareThrows(base), expected);
    }
}

} // namespace
} // namespace layers
