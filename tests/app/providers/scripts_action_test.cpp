/*
 * Runs ScriptsAction against a local server, a script store and a temporary directory. Scripts go
 * in through putScript, which also schedules an apply when the current profile uses that script,
 * and updateScript downloads the text, writes it to a file and stores the new update time. The
 * current profile is fixed to script 7 and the clock to kStamp, so both effects can be checked
 * exactly.
 */
#include "app/providers/actions/scripts_action.h"

#include "app/common/network/script_update.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/updating_keys.h"
#include "tests/app/providers/stored_items_fixture.h"
#include "tests/support/drain_idle.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/providers/recording_ports.h"

#include "reactive/reactive.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace providers {
namespace {

// The action reads this as the current time, so an updated script must carry exactly this value.
const models::DateTime kStamp = models::DateTime::fromMillisecondsSinceEpoch(1714525387000);

// Both fields are needed for a script to count as running: the extend type selects scripts and the
// id says which one.
models::Profile runningScript(std::int64_t scriptId)
{
    models::Profile profile;
    profile.id = 1;
    profile.extendType = models::ExtendType::Script;
    profile.scriptId = scriptId;
    return profile;
}

class ScriptsActionTest : public ::testing::Test,
                          protected providers_test::ActionTestServices,
                          protected providers_test::StoredItemsFixture {
protected:
    // What the test left under way finishes before its container and database go: a caller
    // still suspended then would never be resumed.
    ~ScriptsActionTest() override { test_support::drainIdle(); }
    // The routes are set before the server starts. The empty answer holds only blanks and a line
    // break, so a text without content counts as empty even if its length is not zero.
    ScriptsActionTest()
    {
        serve("/main.js", "function main(config) { return config; }\n");
        serve("/empty.js", "  \n");
        server.start();
    }

    [[nodiscard]] std::vector<models::Script> stored() { return feeds.scripts().currentOrEmpty(); }

    reactive::Container container{
        {coreHandlerProvider.overrideWithValue(&core), dialogsOverride(),
         currentProfileProvider.overrideWithValue(std::optional(runningScript(7)))},
        timers};
    providers_test::RecordingApplier applier;
    QTemporaryDir data;
    // Comes last because it takes the store, the applier and the directory path that the members
    // and bases above provide.
    ScriptsAction action{container,
                         {feeds.scripts(), applier, request, data.path(), [] { return kStamp; }}};
};

// Script 8 is stored without an apply, as the profile runs 7. Storing 7 schedules one, without
// force.
TEST_F(ScriptsActionTest, OnlyTheScriptTheCurrentProfileRunsAppliesItAgain)
{
    action.putScript({8, "Other", kStamp, std::nullopt, 0});
    EXPECT_TRUE(applier.scheduled.empty());
    action.putScript({7, "Running", kStamp, std::nullopt, 1});
    EXPECT_EQ(applier.scheduled, std::vector<Force>{Force::No});
    ASSERT_EQ(stored().size(), 2u);
    EXPECT_EQ(stored()[1].label, "Running");
}

TEST_F(ScriptsActionTest, AnUpdateWritesTheTextAndAnEmptyAnswerKeepsTheOldScript)
{
    // The time starts at zero, so finding kStamp later proves that the update wrote it.
    const models::Script old{9, "Tidy", models::DateTime::fromMillisecondsSinceEpoch(0),
                             server.url("/main.js"), 0};
    action.putScript(old);
    outcome(action.updateScript(old))->get();
    // The file is named after the script's id and not its label.
    QFile file(data.filePath("scripts/9.js"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "function main(config) { return config; }\n");
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].lastUpdateTime, kStamp);

    // Only this copy has the new address. The stored script keeps the old one after the failure,
    // which shows that nothing was saved before the download proved usable.
    models::Script emptied = stored()[0];
    emptied.url = server.url("/empty.js");
    EXPECT_THROW(outcome(action.updateScript(emptied))->get(), network::ScriptUpdateException);
    EXPECT_EQ(stored()[0].url, server.url("/main.js"));
    // The key that marks an update under way must go on the failing path too, or the script would
    // seem to be updating for good.
    EXPECT_FALSE(container.read(updatingKeysProvider).contains(ScriptsAction::updatingKey(9)));
}

// A blank wish falls back to "Script", and a number is added once that is taken. A real label is
// only trimmed.
TEST_F(ScriptsActionTest, ANewScriptGetsALabelNoStoredScriptHas)
{
    EXPECT_EQ(action.newScriptLabel("  "), "Script");
    action.putScript({1, "Script", kStamp, std::nullopt, 0});
    EXPECT_EQ(action.newScriptLabel(""), "Script(1)");
    EXPECT_EQ(action.newScriptLabel(" tidy "), "tidy");
}

} // namespace
} // namespace providers
