/*
 * Exercises saving, refreshing and sweeping of modules with a simple line-based reader, so that
 * each text states directly which scripts and resources it has. A save reads the text, fetches the
 * resources it names from a local server, and writes the module file and the row. The sweep
 * deletes files that no row and no running save accounts for. The fixture's folders and store are
 * what the tests compare after these steps.
 */
#include "app/providers/actions/mitm_modules_action.h"

#include "app/common/message_exception.h"
#include "tests/app/providers/stored_items_fixture.h"
#include "tests/support/drain_idle.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace providers {
namespace {

using Placement = database::MitmModules::Placement;

const models::DateTime kModulesNow =
    models::DateTime::fromMillisecondsSinceEpoch(1'714'525'387'000);

// Lines "name: …", "script: …", "resource: URL" and "host: …"; anything else is ignored.
mitm::MitmModuleSummary readFakeModule(const models::MitmModuleSource& source)
{
    mitm::MitmModuleSummary summary;
    for (const QString& line : QString::fromStdString(source.content).split('\n')) {
        // Takes everything after the first ": ", including later separators, so a value that
        // contains ": " stays whole. A line without the separator gives an empty value.
        const std::string value = line.section(": ", 1).toStdString();
        // A name alone does not clear the empty flag, so a text with nothing but a name counts as
        // no module.
        if (line.startsWith("name: ")) {
            summary.name = value;
        } else if (line.startsWith("script: ")) {
            ++summary.scripts;
            summary.scriptEntries.push_back(value);
            summary.empty = false;
        } else if (line.startsWith("resource: ")) {
            summary.resourceUrls.push_back(value);
            summary.empty = false;
        } else if (line.startsWith("host: ")) {
            // A host makes the text a valid module without adding a script, which lets a test
            // change the text and keep its scripts.
            summary.empty = false;
        }
    }
    return summary;
}

class MitmModulesActionTest : public ::testing::Test,
                              protected providers_test::ActionTestServices,
                              protected providers_test::StoredItemsFixture {
protected:
    // What the test left under way finishes before its container and database go: a caller
    // still suspended then would never be resumed.
    ~MitmModulesActionTest() override { test_support::drainIdle(); }
    MitmModulesActionTest()
    {
        serve("/rewrite.JS", "function rewrite() {}");
        server.server.Get("/huge.js", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(MitmModulesAction::kMaxResourceBytes + 1, 'x'),
                                 "text/plain");
        });
        server.server.Get("/slow.js", [this](const httplib::Request&, httplib::Response& response) {
            // The flag is raised before the pause, so a test that sees it knows the download has
            // begun and has about 300 ms left to act while it is under way.
            slowAsked = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            response.set_content("slow", "text/plain");
        });
        server.start();
    }

    [[nodiscard]] QStringList files(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }
    [[nodiscard]] models::MitmModule module(std::int64_t id) const
    {
        models::MitmModule stored;
        stored.id = id;
        stored.name = "M" + std::to_string(id);
        stored.lastUpdateTime = kModulesNow;
        return stored;
    }

    // Set on a server thread and read on the test's thread, hence atomic.
    std::atomic<bool> slowAsked = false;
    QTemporaryDir data;
    QString modules = data.filePath("mitm/modules");
    QString resources = data.filePath("mitm/resources");
    GlobalState global{dialogs};
    // The values are given by position: store, request, reader, modules folder, resources folder,
    // clock and global state.
    MitmModulesAction action{{feeds.mitmModules(), request, readFakeModule, modules, resources,
                              [] { return kModulesNow; }, global}};
};

TEST_F(MitmModulesActionTest, TextThatIsNoModuleIsRefusedAndWritesNothing)
{
    MitmModulesAction withoutReader{
        {feeds.mitmModules(), request, {}, modules, resources, [] { return kModulesNow; }, global}};
    // The first action has no reader at all, and the second reads a text that holds only a name.
    // Both must end in the same message for the user.
    for (auto* saving : {&withoutReader, &action}) {
        try {
            outcome(saving->saveModule(module(1), "name: Nothing", ModuleSave::Added))->get();
            // Reached only when the save did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE();
        } catch (const common::MessageException& error) {
            EXPECT_EQ(error.what(), words->mitmModuleInvalid());
        }
    }
    EXPECT_TRUE(files(modules).empty());
    EXPECT_TRUE(feeds.mitmModules().currentOrEmpty().empty());
}

TEST_F(MitmModulesActionTest, AnAddedModuleStoresItsResourcesAndIsEnabledOnlyWithoutScripts)
{
    const std::string url = server.url("/rewrite.JS");
    const models::MitmModule saved =
        outcome(action.saveModule(module(1), "name: Tidy\nresource: " + url, ModuleSave::Added))
            ->get();
    const std::string name = MitmModulesAction::resourceName(url, "function rewrite() {}");
    // The name is 32 characters of digest plus ".js". The URL ends in ".JS", so the extension has
    // been lowercased.
    EXPECT_EQ(name.size(), 32u + 3u);
    EXPECT_TRUE(name.ends_with(".js"));
    // The name in the text replaces "M1", which the module was passed in with.
    EXPECT_EQ(saved.name, "Tidy");
    EXPECT_TRUE(saved.enabled);
    EXPECT_EQ(*saved.resources.find(url), name);
    EXPECT_EQ(files(resources), QStringList{QString::fromStdString(name)});
    EXPECT_EQ(files(modules), QStringList{"1.txt"});

    EXPECT_FALSE(
        outcome(action.saveModule(module(2), "script: a", ModuleSave::Added))->get().enabled);
}

TEST_F(MitmModulesActionTest, AResourceThatCannotBeFetchedKeepsItsOldFile)
{
    // One path is unknown to the server and the other sends one byte too many. Both failures must
    // leave the old file in use.
    for (const std::string path : {"/missing.js", "/huge.js"}) {
        const std::string url = server.url(path);
        models::MitmModule stored = module(3);
        stored.resources.set(url, "old.js");
        // The text does not mention this entry, as it is no URL, yet the save has to keep both the
        // entry and its file.
        stored.resources.set("local", "mine.txt");
        action.put(stored);
        test_support::writeFile(resources + "/old.js", "old");
        test_support::writeFile(resources + "/mine.txt", "mine");

        const models::MitmModule saved =
            outcome(action.saveModule(stored, "resource: " + url))->get();
        EXPECT_EQ(saved.resources, stored.resources) << path;
        EXPECT_EQ(files(resources), (QStringList{"mine.txt", "old.js"})) << path;
    }
}

TEST_F(MitmModulesActionTest, AnEnabledModuleThatGainsAScriptIsStoredDisabled)
{
    models::MitmModule stored = module(4);
    stored.enabled = true;
    stored.scripts = 1;
    action.put(stored);
    // This is the text the user has seen, so "script: a" is known to the first save below.
    test_support::writeFile(modules + "/4.txt", "script: a");

    EXPECT_TRUE(outcome(action.saveModule(stored, "script: a\nhost: x"))->get().enabled);
    // Same count of scripts, but one the user has not seen.
    EXPECT_FALSE(outcome(action.saveModule(stored, "script: b"))->get().enabled);
}

TEST_F(MitmModulesActionTest, TheSweepKeepsWhatIsStoredOrBeingWritten)
{
    action.put(module(43));
    // Module 43 has a row and 42 has none, so both files of 42 go, the temporary one included, and
    // both of 43 stay.
    for (const char* name : {"42.txt", "42.txt.123.tmp", "43.txt", "43.txt.9.tmp"})
        test_support::writeFile(modules + "/" + name, "x");
    action.sweep();
    EXPECT_EQ(files(modules), (QStringList{"43.txt", "43.txt.9.tmp"}));

    // The save of module 50 writes its file only after its resource arrives; a sweep while it
    // downloads must leave the old file alone.
    test_support::writeFile(modules + "/50.txt", "x");
    // Started without waiting for its end, so that the sweep can run while the download is still
    // under way.
    auto saving = test_support::start(
        action.saveModule(module(50), "resource: " + server.url("/slow.js"), ModuleSave::Added));
    // Module 50 has no row yet. Once the server has been asked, the running save is all that
    // protects its file from the sweep.
    test_support::processUntil([&] { return slowAsked.load(); });
    action.sweep();
    EXPECT_TRUE(files(modules).contains("50.txt"));
    test_support::processUntil([&] { return saving->done; });
    saving->get();
    // The file is still there once the save has ended.
    EXPECT_TRUE(files(modules).contains("50.txt"));
}

} // namespace
} // namespace providers
