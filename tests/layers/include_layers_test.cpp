/*
 * Runs the include checker over the real source tree and over throwaway trees that hold one
 * planted file each. The two tests on the real tree turn each finding into a non-fatal failure, so
 * one run lists them all. The two table tests build a fresh temporary folder per row, plant a file
 * whose path and include make up the case, and compare the checker's answer with the row. A rule
 * that changes in the checker therefore needs its row changed here as well.
 */
#include "tests/layers/include_layers.h"

#include "tests/support/test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace layers {
namespace {

// Reads the folder again on each call and keeps nothing between calls. The path comes from a macro
// that the build has to define.
std::set<std::string> widgetHeaders()
{
    return headersIn(PELAXON_QT_WIDGETS_DIR);
}

// A failure here names a real include of the tree, in the text that describe builds.
TEST(IncludeLayers, TheSourceTreeIncludesOnlyDownwardAndKeepsTheToolkitInTheScreens)
{
    // Guards against a check that passes for want of data: with an empty set, an include such as
    // <QWidget> would match no known widget header and go unnoticed. ASSERT ends the test here,
    // before the tree is read.
    ASSERT_TRUE(widgetHeaders().contains("QWidget"));
    // The set is passed in, not looked up by the checker, so the same rules run on the real tree
    // and on planted ones.
    const auto violations = findIncludeViolations(PELAXON_SOURCE_DIR, widgetHeaders());
    for (const IncludeViolation& violation : violations)
        ADD_FAILURE() << describe(violation);
}

// A new folder with sources in an ordered library fails here until it is given a place in the
// order.
TEST(IncludeLayers, TheLayerOrderListsEveryFolderOfTheOrderedLibraries)
{
    for (const std::string& folder : findUnlistedFolders(PELAXON_SOURCE_DIR))
        ADD_FAILURE() << folder << " is not in the layer order";
}

// Each row plants one file in an empty tree; the folders it names are expected unlisted.
TEST(IncludeLayers, NamesEachPlantedFolderTheOrderDoesNotList)
{
    // The path alone decides the outcome, since all rows plant the same text.
    struct Case {
        const char* name;
        const char* file;
        // Compared as a whole vector, so several folders must stand in sorted order, as
        // "app/planted_room" does before "app/planted_room/inner".
        std::vector<std::string> unlisted;
    };
    // The rows come in contrasts: planted_room is reported directly under toolkit/ but not inside
    // toolkit/painting/, while under app/ it is reported at both depths. The icon.png row gets the
    // same text as the source files and still expects nothing, so a file counts as a source by its
    // name and not by its content.
    const Case cases[] = {
        {"a room of app", "app/planted_room/planted.cpp", {"app/planted_room"}},
        {"a room inside a listed one",
         "app/common/planted_room/planted.h",
         {"app/common/planted_room"}},
        {"deep inside an unordered room",
         "app/planted_room/inner/planted.h",
         {"app/planted_room", "app/planted_room/inner"}},
        {"a listed room", "app/settings/planted.cpp", {}},
        {"a platform variant", "app/settings/platform/planted_os/planted.cpp", {}},
        {"a folder without sources", "app/planted_assets/icon.png", {}},
        {"a room of the kit", "lumiq_ui/planted_room/planted.cpp", {"lumiq_ui/planted_room"}},
        {"a listed kit folder", "lumiq_ui/press/planted.h", {}},
        {"a kit platform variant", "lumiq_ui/kit/platform/planted_os/planted.cpp", {}},
        {"a room of the toolkit", "toolkit/planted_room/planted.h", {"toolkit/planted_room"}},
        {"a room of the panel SDK",
         "xboard_sdk/planted_room/planted.h",
         {"xboard_sdk/planted_room"}},
        {"inside a listed room of the toolkit", "toolkit/painting/planted_room/planted.h", {}},
        {"outside the ordered libraries", "reactive/planted_room/planted.h", {}},
    };
    for (const Case& row : cases) {
        // Adds the row's name to any failure below, which would otherwise show only the shared
        // line of the loop.
        SCOPED_TRACE(row.name);
        // Created inside the loop and deleted at the end of each pass, so no folder planted by an
        // earlier row can turn up in a later answer.
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        test_support::writeFile(root.filePath(QString::fromUtf8(row.file)), "#pragma once\n");
        EXPECT_EQ(findUnlistedFolders(root.path().toStdString()), row.unlisted);
    }
}

// Each row plants one file in an empty tree; a violation is expected on its second line.
TEST(IncludeLayers, NamesFileAndLineOfEachPlantedInclude)
{
    // The include is written with its own quotes or angle brackets, because it is pasted unchanged
    // after "#include ".
    struct Case {
        const char* name;
        const char* file;
        const char* include;
        bool violates;
    };
    // Many rows pair one header with two places: "toolkit/painting/color.h" is allowed from
    // lumiq_ui/theme and refused from lumiq_ui/hct, and <QWidget> is allowed in app/pages and
    // refused in app/core. Others turn a direction round: app/common/network may include
    // app/common, but not the reverse. When a layer moves, look at both rows of such a pair.
    const Case cases[] = {
        {"upward include in common", "app/common/planted.cpp", "\"app/core/core_service.h\"", true},
        {"toolkit in common", "app/common/planted.cpp", "\"toolkit/widgets/component.h\"", true},
        {"kit in the database", "app/database/planted.h", "\"lumiq_ui/theme/app_theme.h\"", true},
        {"Qt Widgets in the core", "app/core/planted.cpp", "<QWidget>", true},
        {"Qt Widgets module in common", "app/common/planted.cpp", "<QtWidgets/QLabel>", true},
        {"toolkit in a screen", "app/ui/planted.cpp", "\"toolkit/widgets/component.h\"", false},
        {"Qt Widgets in a page", "app/pages/planted.cpp", "<QWidget>", false},
        {"Qt Widgets in the host", "toolkit/host/planted.cpp", "<QWidget>", false},
        {"Qt Widgets in the kit", "lumiq_ui/theme/planted.cpp", "<QWidget>", true},
        {"toolkit in the kit", "lumiq_ui/theme/planted.cpp", "\"toolkit/painting/color.h\"", false},
        {"toolkit in the colour engine", "lumiq_ui/hct/planted.cpp", "\"toolkit/painting/color.h\"",
         true},
        {"providers compute colours", "app/providers/planted.cpp", "\"lumiq_ui/hct/hct.h\"", false},
        {"colour engine includes the theme", "lumiq_ui/hct/planted.cpp",
         "\"lumiq_ui/theme/app_theme.h\"", true},
        {"kit theme includes the page chrome", "lumiq_ui/theme/planted.cpp",
         "\"lumiq_ui/chrome/scaffold.h\"", true},
        {"kit chrome includes a control", "lumiq_ui/chrome/planted.cpp",
         "\"lumiq_ui/controls/card.h\"", false},
        {"kit font table variant includes its header",
         "lumiq_ui/kit/platform/planted_os/planted.cpp", "\"lumiq_ui/kit/font_substitutions.h\"",
         false},
        {"core includes common", "app/core/planted.cpp", "\"app/common/text_utilities.h\"", false},
        {"network includes its base", "app/common/network/planted.cpp",
         "\"app/common/text_utilities.h\"", false},
        {"common includes its network", "app/common/planted.cpp",
         "\"app/common/network/request.h\"", true},
        {"presentation includes the core", "app/presentation/planted.cpp",
         "\"app/core/core_service.h\"", false},
        {"database includes presentation", "app/database/planted.cpp",
         "\"app/presentation/dialogs.h\"", true},
        {"models include enums", "app/models/planted.h", "\"app/enum/profile_enums.h\"", false},
        {"api includes panels", "xboard_sdk/api/planted.h",
         "\"xboard_sdk/panels/xboard/apis/xboard_plan_api.h\"", true},
        {"panels include api", "xboard_sdk/panels/planted.h", "\"xboard_sdk/api/models/plan.h\"",
         false},
        {"panel sdk includes app", "xboard_sdk/core/planted.h", "\"app/settings/app_path.h\"",
         true},
        {"reactive includes the toolkit", "reactive/planted.h", "\"toolkit/scheduler/ticker.h\"",
         true},
        {"toolkit folder below the one it includes", "toolkit/painting/planted.cpp",
         "\"toolkit/widgets/component.h\"", true},
        {"app includes the helper's wire header", "app/core/planted.cpp",
         "\"helper/include/helper_wire.h\"", false},
        {"app includes the helper's service", "app/core/planted.cpp",
         "\"helper/src/service/hub/helper_routes.h\"", true},
        {"helper includes app", "helper/src/planted.cpp", "\"app/settings/app_path.h\"", true},
        {"app includes the stand-in core", "app/core/planted.cpp",
         "\"standin/core/standin_core.h\"", true},
        {"standard header", "app/models/planted.h", "<vector>", false},
    };
    // The included headers are never planted, so the verdict has to come from the including file's
    // path and the text of the include.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        test_support::writeFile(root.filePath(QString::fromUtf8(row.file)),
                                QByteArray("#pragma once\n#include ") + row.include + "\n");
        const auto violations = findIncludeViolations(root.path().toStdString(), widgetHeaders());
        if (!row.violates) {
            // The message is evaluated only when the expectation fails, that is when there is a
            // first violation to describe.
            EXPECT_TRUE(violations.empty()) << describe(violations.front());
            continue;
        }
        // ASSERT, because the lines below read violations[0]. It also demands a single finding, so
        // an include that breaks two rules must still be reported once.
        ASSERT_EQ(violations.size(), 1u);
        EXPECT_EQ(violations[0].file, row.file);
        EXPECT_EQ(violations[0].line, 2);
        // rfind with start position 0 can match only at the very beginning, so this is a prefix
        // test, for example on "app/common/planted.cpp:2: includes ". The include and the reason
        // after it are left unchecked, and the reason's wording can change freely.
        EXPECT_EQ(describe(violations[0]).rfind(std::string(row.file) + ":2: includes ", 0), 0u)
            << describe(violations[0]);
    }
}

} // namespace
} // namespace layers
