/*
 * Runs the two lookup scans in two ways. Against the project's own source tree any hit is a test
 * failure, so these tests act as a rule on the code base. Against temporary trees that hold one
 * planted file the right answer is known, which shows that an empty result on the real tree comes
 * from clean code and not from a scan that matches nothing. The planted rows cover hits as well as
 * near misses, and also check the sentence that the real-tree tests print.
 */
#include "tests/layers/service_lookups.h"

#include "tests/support/test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace layers {
namespace {

TEST(ServiceLookups, NoScreenLooksAServiceUp)
{
    // Each hit adds its own failure and the loop goes on, so one run lists all the offending
    // lines. An empty result passes.
    for (const ServiceLookup& lookup : findServiceLookups(PELAXON_SOURCE_DIR))
        ADD_FAILURE() << describe(lookup);
}

// Each row plants one file in an empty tree; a lookup is expected on its second line.
TEST(ServiceLookups, NamesFileAndLineOfEachPlantedCall)
{
    struct Case {
        const char* name;
        const char* file;
        const char* line;
        bool found;
    };
    // The rows expecting nothing mark the edges of a match. "mypresentation::dialogs()" contains
    // the accessor's text but starts inside a longer word, "paths->installed<int>()" is a member
    // call, and the app/providers row holds a real call in a folder this scan leaves out.
    const Case cases[] = {
        {"dialogs in a view", "app/views/planted.cpp",
         "co_await presentation::dialogs().confirm(q);", true},
        {"an installed service in a feature", "app/features/planted.cpp",
         "auto& paths = common::installed<settings::AppPath>();", true},
        {"an installation in a widget", "app/widgets/planted.h",
         "common::Installation<Dialogs> installed{dialogs};", true},
        {"the logger in the panel's view models", "app/xboard/view_models/planted.cpp",
         "common::commonPrint().log(\"x\");", true},
        {"dialogs in the scaffold", "app/ui/planted.cpp", "presentation::dialogs().showBanner(m);",
         true},
        {"the panel configuration in a view", "app/views/planted.cpp",
         "const bool on = xbpanel::XboardConfig::current().enabled;", true},
        {"the latest words in a feature", "app/features/planted.cpp",
         "const auto words = presentation::currentMessages();", true},
        {"the latest localizations in a view", "app/views/planted.cpp",
         "const auto& words = *l10n::AppLocalizations::current();", true},
        {"a member of the same name", "app/views/planted.cpp",
         "m_services.appPath(); paths->installed<int>();", false},
        {"a longer name", "app/views/planted.cpp", "mypresentation::dialogs();", false},
        {"a comment", "app/views/planted.cpp", "f(); // not presentation::dialogs()", false},
        {"below the screens", "app/providers/planted.cpp", "presentation::dialogs().show(m);",
         false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A new folder for each row, removed when the iteration ends, so a file planted by one row
        // can't add to the next row's count.
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        test_support::writeFile(root.filePath(QString::fromUtf8(row.file)),
                                QByteArray("#pragma once\n") + row.line + "\n");
        const auto lookups = findServiceLookups(root.path().toStdString());
        if (!row.found) {
            // The streamed text is evaluated only when the expectation fails, so front() is never
            // called on an empty vector.
            EXPECT_TRUE(lookups.empty()) << describe(lookups.front());
            continue;
        }
        // Exactly one, so a call reported twice fails too. The assertion ends the test before the
        // indexing below could read an empty vector.
        ASSERT_EQ(lookups.size(), 1u);
        EXPECT_EQ(lookups[0].file, row.file);
        EXPECT_EQ(lookups[0].line, 2);
        // rfind with position 0 is a starts-with test: the text must begin
        // "app/views/planted.cpp:2: calls " for a file of that name. The rest of the sentence is
        // left open.
        EXPECT_EQ(describe(lookups[0]).rfind(std::string(row.file) + ":2: calls ", 0), 0u)
            << describe(lookups[0]);
    }
}

TEST(RetiredLookups, NoFileOfTheApplicationReachesWhatTheRootHandsOn)
{
    for (const ServiceLookup& lookup : findRetiredLookups(PELAXON_SOURCE_DIR))
        ADD_FAILURE() << describeRetired(lookup);
}

// Each row plants one file in an empty tree; a lookup is expected on its second line.
TEST(RetiredLookups, NamesEveryReturnOfARetiredAccessorOrInstallation)
{
    // `found` does two jobs: null means that no hit is expected, anything else is the exact
    // accessor name the hit must carry.
    struct Case {
        const char* name;
        const char* file;
        const char* line;
        const char* found; // null: nothing
    };
    // The expected names are fully qualified even where the planted text is shorter:
    // "XboardConfig::current()" is reported as "xbpanel::XboardConfig::current()", and
    // "Installation<InterfaceLister>" gains its "common::".
    const Case cases[] = {
        {"the panel configuration below the screens", "app/xboard/providers/planted.cpp",
         "return XboardConfig::current().flavorId;", "xbpanel::XboardConfig::current()"},
        {"its definition brought back", "app/xboard/config/planted.cpp",
         "const XboardConfig& XboardConfig::current()", "xbpanel::XboardConfig::current()"},
        {"the latest words in an action", "app/providers/actions/planted.cpp",
         "const auto words = presentation::currentMessages();", "presentation::currentMessages()"},
        {"the latest localizations in the tray", "app/application/planted.cpp",
         "auto words = l10n::AppLocalizations::current();", "l10n::AppLocalizations::current()"},
        {"the planted call in a view", "app/views/planted.cpp",
         "const auto& words = *l10n::AppLocalizations::current();",
         "l10n::AppLocalizations::current()"},
        {"an installed panel configuration", "app/startup/planted.cpp",
         "common::Installation<xbpanel::XboardConfig> installed{config};",
         "common::Installation<xbpanel::XboardConfig>"},
        {"an installed interface lister", "app/common/planted.cpp",
         "if (auto* lister = Installation<InterfaceLister>::current())",
         "common::Installation<InterfaceLister>"},
        {"a looked-up inspection", "app/presentation/planted.cpp",
         "auto& inspection = common::installed<CoreStartInspection>();",
         "common::installed<CoreStartInspection>"},
        {"the installed logger", "app/app_services.cpp",
         "common::Installation<common::CommonPrint> loggerInstalled{logger};", nullptr},
        {"the installed crash reporter", "app/xboard/services/planted.cpp",
         "return common::Installation<SentryBootstrap>::current();", nullptr},
        {"the mechanism itself", "app/common/planted.h", "T* service = Installation<T>::current();",
         nullptr},
        {"a member of the same name", "app/providers/planted.cpp",
         "m_slot.currentMessages(); registry->installed<int>();", nullptr},
        {"a comment", "app/providers/planted.cpp", "f(); // was XboardConfig::current()", nullptr},
        {"outside the application", "tests/app/planted.cpp",
         "common::Installation<XboardConfig> installed{config};", nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        test_support::writeFile(root.filePath(QString::fromUtf8(row.file)),
                                QByteArray("#pragma once\n") + row.line + "\n");
        const auto lookups = findRetiredLookups(root.path().toStdString());
        if (!row.found) {
            EXPECT_TRUE(lookups.empty()) << describeRetired(lookups.front());
            continue;
        }
        ASSERT_EQ(lookups.size(), 1u);
        EXPECT_EQ(lookups[0].file, row.file);
        EXPECT_EQ(lookups[0].line, 2);
        // Compares the text, not the pointers, since the accessor is a std::string. The null rows
        // have already left through the continue above.
        EXPECT_EQ(lookups[0].accessor, row.found);
        EXPECT_EQ(describeRetired(lookups[0]).rfind(std::string(row.file) + ":2: calls ", 0), 0u)
            << describeRetired(lookups[0]);
    }
}

} // namespace
} // namespace layers
