/*
 * Holds the sections of app/views apart, using an allow-list file as the record of accepted
 * exceptions. The scan of the real tree and the list are compared in both directions, and the list
 * itself may not accept a pair both ways. The last test plants single files in temporary trees to
 * show which includes the scan reports and which it passes over.
 */
#include "tests/layers/sibling_includes.h"

#include "tests/layers/real_time_waits.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace layers {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kViewsFolder = "app/views";
const fs::path kSiblingAllowList =
    fs::path(PELAXON_SOURCE_DIR) / "tests/layers/sibling_allow_list.txt";

TEST(SiblingIncludes, TheViewsSectionsReachEachOtherOnlyWhereTheAllowListSaysWhy)
{
    const auto allowed = readAllowList(kSiblingAllowList);
    const auto found = findSiblingIncludes(PELAXON_SOURCE_DIR, kViewsFolder);
    for (const SiblingInclude& include : found)
        if (!allowed.contains(pairOf(include)))
            ADD_FAILURE() << describe(include);
    // A pair that no longer includes would let a new include in unseen.
    for (const auto& [pair, reason] : allowed) {
        // The other direction of the comparison: each listed pair must match at least one include
        // that was found, so an entry has to go once its last include does.
        EXPECT_TRUE(std::ranges::any_of(
            found, [&](const SiblingInclude& include) { return pairOf(include) == pair; }))
            << pair << " is listed but includes nothing";
    }
}

// Two sections that need each other are one section, or share what lies below both.
TEST(SiblingIncludes, TheAllowListHoldsNoPairBothWays)
{
    const auto allowed = readAllowList(kSiblingAllowList);
    for (const auto& [pair, reason] : allowed) {
        const std::size_t arrow = pair.find(" -> ");
        // Without this stop an entry lacking the arrow would reach the substr calls with npos,
        // where arrow + 4 wraps round to 3.
        ASSERT_NE(arrow, std::string::npos) << pair;
        // Skips the four characters of " -> ", so "a -> b" turns into "b -> a".
        const std::string back = pair.substr(arrow + 4) + " -> " + pair.substr(0, arrow);
        EXPECT_FALSE(allowed.contains(back)) << pair << " is allowed both ways";
    }
}

// Each row plants one file whose second line includes the header given.
TEST(SiblingIncludes, NamesEachPlantedIncludeOfASiblingSection)
{
    struct Case {
        const char* name;
        const char* file;
        const char* include;
        const char* to; // null when nothing should be found
    };
    // The last row closes the quote itself: the planted line reads #include "x.h" //
    // app/views/about/a.h" and the sibling's path stands only in the comment.
    const Case cases[] = {
        {"a sibling section", "app/views/tools/planted.cpp", "app/views/about/about_view.h",
         "app/views/about"},
        {"deep in a sibling", "app/views/config/planted.cpp",
         "app/views/profiles/custom/icon/icon_grid.h", "app/views/profiles"},
        {"from deep in a section", "app/views/dashboard/cards/planted.cpp",
         "app/views/proxies/proxies_view.h", "app/views/proxies"},
        {"its own section", "app/views/theme/planted.cpp", "app/views/theme/theme_glyphs.h",
         nullptr},
        {"its own subfolder", "app/views/dashboard/planted.cpp",
         "app/views/dashboard/cards/vpn_card.h", nullptr},
        {"a lower layer", "app/views/general/planted.cpp", "app/features/settings_rows/ua_item.h",
         nullptr},
        {"from outside the sections", "app/pages/home/planted.cpp", "app/views/tools/tools_view.h",
         nullptr},
        {"a commented include", "app/views/tools/planted.cpp", "x.h\" // app/views/about/a.h",
         nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const fs::path root = dir.path().toStdString();
        fs::create_directories((root / row.file).parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the scan reads it.
        std::ofstream(root / row.file) << "#pragma once\n#include \"" << row.include << "\"\n";
        const auto found = findSiblingIncludes(root, kViewsFolder);
        if (!row.to) {
            EXPECT_TRUE(found.empty()) << describe(found.front());
            continue;
        }
        const std::string from = row.file;
        ASSERT_EQ(found.size(), 1u);
        // Compares all five fields at once. The expected section is cut at the first '/' after
        // "app/views/": the search starts at 10, finds 19 in
        // "app/views/dashboard/cards/planted.cpp" and keeps "app/views/dashboard".
        EXPECT_EQ(found[0], (SiblingInclude{row.file, 2, row.include,
                                            from.substr(0, from.find('/', kViewsFolder.size() + 1)),
                                            row.to}));
    }
}

} // namespace
} // namespace layers
