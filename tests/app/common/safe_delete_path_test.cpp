/*
 * Deletes paths in a throwaway folder tree and checks both the answer and what is left on disk.
 * Each table row builds its target inside a fresh fixture, attempt turns a refusal into its code,
 * and the row's last check looks at the disk. The rows with .. or links cover paths that start
 * under the root by their spelling and still lead outside.
 */
#include "app/common/safe_delete_path.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <functional>
#include <optional>

namespace common {
namespace {

namespace fs = std::filesystem;

// A root the deletions may happen in and a folder beside it that they must never reach.
class DeleteFixture {
public:
    DeleteFixture()
    {
        fs::create_directories(root / "profile" / "nested");
        fs::create_directories(outside);
        write(root / "profile" / "nested" / "a.yaml");
        write(root / "single.yaml");
        write(outside / "keep.yaml");
    }

    // The stream is a temporary, so the file is closed before the call returns.
    static void write(const fs::path& file) { std::ofstream(file) << "kept"; }

    // The code of the refusal, none when it deleted.
    std::optional<std::string> attempt(const fs::path& path) const
    {
        try {
            safeDeletePath(path, {root});
        } catch (const DeletePathException& refusal) {
            return refusal.code();
        }
        return std::nullopt;
    }

    // Declared first because root and outside are initialised from its path; members are built in
    // declaration order and destroyed in reverse.
    QTemporaryDir temporary;
    fs::path root = fs::path(temporary.path().toStdString()) / "root";
    fs::path outside = fs::path(temporary.path().toStdString()) / "outside";
};

TEST(SafeDeletePath, DeletesTreesAndFilesInsideTheRootsOnly)
{
    const struct {
        const char* name;
        // A function rather than a path, since the fixture does not exist until the loop runs and
        // some rows first create a link in it.
        std::function<fs::path(DeleteFixture&)> target;
        std::optional<std::string> refusal;
        std::function<bool(const DeleteFixture&)> holds;
    } cases[] = {
        {"a directory tree", [](DeleteFixture& f) { return f.root / "profile"; }, std::nullopt,
         [](const DeleteFixture& f) { return !fs::exists(f.root / "profile"); }},
        {"a single file", [](DeleteFixture& f) { return f.root / "single.yaml"; }, std::nullopt,
         [](const DeleteFixture& f) {
             return !fs::exists(f.root / "single.yaml") && fs::exists(f.root / "profile");
         }},
        {"a missing path", [](DeleteFixture& f) { return f.root / "gone"; }, "delete_path_missing",
         [](const DeleteFixture&) { return true; }},
        {"outside through ..",
         [](DeleteFixture& f) { return f.root / ".." / "outside" / "keep.yaml"; },
         "delete_path_outside",
         [](const DeleteFixture& f) { return fs::exists(f.outside / "keep.yaml"); }},
        {"the root itself", [](DeleteFixture& f) { return f.root; }, "delete_path_outside",
         [](const DeleteFixture& f) { return fs::exists(f.root / "single.yaml"); }},
        {"through a linked folder",
         [](DeleteFixture& f) {
             // The path is spelled under the root but resolves to a file in the outside folder.
             fs::create_directory_symlink(f.outside, f.root / "link");
             return f.root / "link" / "keep.yaml";
         },
         "delete_path_outside",
         [](const DeleteFixture& f) { return fs::exists(f.outside / "keep.yaml"); }},
        {"a link to a folder outside goes alone",
         [](DeleteFixture& f) {
             fs::create_directory_symlink(f.outside, f.root / "link");
             return f.root / "link";
         },
         std::nullopt,
         [](const DeleteFixture& f) {
             // symlink_status looks at the link itself; a plain exists follows it and would report
             // a dangling link as gone.
             return !fs::exists(fs::symlink_status(f.root / "link")) &&
                    fs::exists(f.outside / "keep.yaml");
         }},
        {"a tree holding a link to outside",
         [](DeleteFixture& f) {
             // Deleting the tree must remove the link as an entry and not walk through it.
             fs::create_directory_symlink(f.outside, f.root / "profile" / "link");
             return f.root / "profile";
         },
         std::nullopt,
         [](const DeleteFixture& f) {
             return !fs::exists(f.root / "profile") && fs::exists(f.outside / "keep.yaml");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteFixture fixture;
        ASSERT_TRUE(fixture.temporary.isValid());
        EXPECT_EQ(fixture.attempt(c.target(fixture)), c.refusal);
        EXPECT_TRUE(c.holds(fixture));
    }
}

} // namespace
} // namespace common
