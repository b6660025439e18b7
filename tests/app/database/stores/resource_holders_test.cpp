/*
 * Drives the list holders for scripts, icon sets, modules and rule providers against a real
 * executor, checking both the list a holder shows and the rows it stores. Once loaded, a holder
 * shows an edit at once and writes it through the executor; if the write fails, the failure is
 * reported and the earlier list comes back. The tests therefore load, edit, check the shown list
 * and let the writes settle before they look at tables or counters. The provider tests add a
 * profile with a rule, to follow a changed label into the rules table.
 */
#include "app/database/rows/row_codecs.h"
#include "app/database/stores/icon_sets.h"
#include "app/database/stores/mitm_modules.h"
#include "app/database/stores/quelt_providers.h"
#include "app/database/stores/scripts.h"
#include "app/models/profile/profile_row.h"
#include "tests/support/await_task.h"
#include "tests/support/database/store_fixture.h"
#include "tests/support/drain_idle.h"
#include "tests/support/ids_of.h"

namespace database {
namespace {

using test_support::idsOf;
using test_support::processUntil;
using test_support::resultOf;

// An executor over a fresh schema whose writes of each table are counted, and the failures
// the holders report.
class ResourceHoldersTest : public StoreTest {
protected:
    ResourceHoldersTest() : executor(openExecutor())
    {
        // No context object is given, so Qt calls the lambda in the thread that emits the signal.
        // A table's count grows with each signal that names it, not with each row written.
        QObject::connect(executor.get(), &Executor::tablesChanged, [this](const TableSet& tables) {
            for (const std::string& table : tables)
                ++writes[table];
        });
    }

    // The returned function refers to the fixture, so it must not be called after the test ends.
    // The holders that receive it are locals of the test bodies and go first.
    WriteFailureReporter recordFailures()
    {
        return [this](std::exception_ptr, const reactive::StackTrace&) { ++failures; };
    }
    // Waits until the holder's first read is no longer pending. Edits made before that are held
    // back and applied to the list once it is read.
    template <typename Holder>
    void load(Holder& holder)
    {
        processUntil([&] { return !holder.state().isLoading(); });
    }
    // Waits for the holder's writes and for the read-back that follows the last of them, so
    // that none is still waiting on the executor when the test ends.
    template <typename Holder>
    void settleWrites(Holder& holder)
    {
        processUntil([&] { return holder.state().writesInFlight() == 0; });
        test_support::drainIdle();
    }
    // Returns only after the statement has run on the executor, so the next step can rely on its
    // effect. The lambda copies its arguments because it runs there and not in this call.
    void execute(const std::string& sql, const SqlParams& params = {})
    {
        resultOf(executor->run([sql, params](Connection& c) { c.execute(sql, params); }));
    }
    // RAISE(ABORT) makes the insert fail and undoes the statement. SQLite fires BEFORE INSERT
    // triggers for an upsert even when it ends up updating a row, so saving an existing row is
    // refused as well.
    void failWritesOf(const std::string& table)
    {
        execute("CREATE TRIGGER refuse BEFORE INSERT ON " + table +
                " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    template <typename T>
    static std::vector<std::optional<std::int64_t>> ordersOf(const std::vector<T>& list)
    {
        std::vector<std::optional<std::int64_t>> orders;
        for (const T& item : list)
            orders.push_back(item.order);
        return orders;
    }

    std::unique_ptr<Executor> executor;
    // Indexing a table that has had no write yet creates a zero entry, so the tests can read a
    // count without looking it up first.
    std::map<std::string, int> writes;
    int failures = 0;
};

models::Script holderScript(std::int64_t id, std::optional<std::int64_t> order = std::nullopt)
{
    return {id, "s" + std::to_string(id),
            models::DateTime::fromMillisecondsSinceEpoch(1'700'000'000'000), std::nullopt, order};
}

TEST_F(ResourceHoldersTest, ReorderingGivesEveryScriptItsPositionAndWritesOnlyChanges)
{
    resultOf(executor->run([](Connection& c) {
        ScriptsDao::insertAllRows(c, {holderScript(1), holderScript(2), holderScript(3, 7)});
    }));
    Scripts scripts(*executor, recordFailures());
    load(scripts);
    // Script 3 is the only one with an order, so it comes before 1 and 2, which fall back to their
    // ids.
    EXPECT_EQ(idsOf(scripts.currentOrEmpty()), (std::vector<std::int64_t>{3, 1, 2}));

    // Takes the item at index 0 out and puts it at index 2 of the result, so {3, 1, 2} becomes {1,
    // 2, 3}. Each script is then numbered by its index, which replaces the two nulls and the 7
    // with 0, 1 and 2.
    scripts.order(0, 2);
    EXPECT_EQ(idsOf(scripts.currentOrEmpty()), (std::vector<std::int64_t>{1, 2, 3}));
    settleWrites(scripts);
    const auto stored = resultOf(get(*executor, ScriptsDao::all()));
    EXPECT_EQ(idsOf(stored), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(ordersOf(stored), (std::vector<std::optional<std::int64_t>>{0, 1, 2}));

    const int before = writes["scripts"];
    // Moving an item onto itself leaves each order as stored, so there must be no write to the
    // table.
    scripts.order(1, 1);
    settleWrites(scripts);
    test_support::drainIdle();
    EXPECT_EQ(writes["scripts"], before);
    EXPECT_EQ(failures, 0);
}

TEST_F(ResourceHoldersTest, RemovingAnUnknownScriptWritesNothingAndBadPositionsThrow)
{
    Scripts scripts(*executor, recordFailures());
    load(scripts);
    scripts.put(holderScript(1));
    settleWrites(scripts);
    const int before = writes["scripts"];

    scripts.remove(9);
    // Checked without waiting: for an unknown id no write is even started.
    EXPECT_EQ(scripts.state().writesInFlight(), 0);
    // With one script in the list, index 0 is the only valid one. The list is loaded, so the bad
    // position is known at once and thrown to the caller, unlike for an edit made while loading.
    EXPECT_THROW(scripts.order(0, 1), std::out_of_range);
    EXPECT_EQ(idsOf(scripts.currentOrEmpty()), (std::vector<std::int64_t>{1}));

    scripts.remove(1);
    EXPECT_TRUE(scripts.currentOrEmpty().empty());
    settleWrites(scripts);
    // Exactly one write since the count was taken, so neither the unknown id nor the refused move
    // reached the table.
    EXPECT_EQ(writes["scripts"], before + 1);
    EXPECT_TRUE(resultOf(get(*executor, ScriptsDao::all())).empty());
}

TEST_F(ResourceHoldersTest, AFailedPutShowsTheListBeforeItAgain)
{
    Scripts scripts(*executor, recordFailures());
    load(scripts);
    scripts.put(holderScript(1));
    settleWrites(scripts);
    failWritesOf("scripts");

    scripts.put(holderScript(2));
    // The new script is shown before its write has been tried. Once the trigger has refused the
    // write, the list goes back to {1}.
    EXPECT_EQ(idsOf(scripts.currentOrEmpty()), (std::vector<std::int64_t>{1, 2}));
    settleWrites(scripts);
    EXPECT_EQ(idsOf(scripts.currentOrEmpty()), (std::vector<std::int64_t>{1}));
    EXPECT_EQ(failures, 1);
}

TEST_F(ResourceHoldersTest, EditsMadeBeforeTheFirstReadApplyInOrderToTheStoredList)
{
    {
        // This holder only fills the table. Its scope ends here so that the second one starts from
        // the stored rows with an empty list.
        IconSets sets(*executor, recordFailures());
        load(sets);
        for (std::int64_t id : {1, 2, 3})
            sets.put({id, "s" + std::to_string(id), "", {}, std::nullopt, id});
        settleWrites(sets);
    }

    IconSets sets(*executor, recordFailures());
    ASSERT_TRUE(sets.state().isLoading());
    // Held back and later applied to {1, 2, 3} in the order of the calls: the removal gives {1,
    // 3}, the move gives {3, 1} and the put gives {3, 1, 4}. With the move done first, index 1
    // would be set 2 instead of 3.
    sets.remove(2);
    sets.order(1, 0);
    sets.put({4, "s4", "", {}, std::nullopt, std::nullopt});
    // Until the stored list is read there is nothing to apply the edits to, so the holder shows an
    // empty list and not a partial one.
    EXPECT_TRUE(sets.currentOrEmpty().empty());

    load(sets);
    EXPECT_EQ(idsOf(sets.currentOrEmpty()), (std::vector<std::int64_t>{3, 1, 4}));
    settleWrites(sets);
    test_support::drainIdle();
    const auto stored = resultOf(get(*executor, IconSetsDao::all()));
    EXPECT_EQ(idsOf(stored), (std::vector<std::int64_t>{3, 1, 4}));
    // The move numbered 3 and 1 by their index. Set 4 was added afterwards without an order, so it
    // stays null and sorts last.
    EXPECT_EQ(ordersOf(stored), (std::vector<std::optional<std::int64_t>>{0, 1, std::nullopt}));
    EXPECT_EQ(failures, 0);
}

TEST_F(ResourceHoldersTest, AnEarlyPutAndWaitFinishesWithItsWriteAndAnEarlyBadPositionIsReported)
{
    resultOf(executor->run([](Connection& c) { ScriptsDao::insertAllRows(c, {holderScript(1)}); }));
    Scripts scripts(*executor, recordFailures());
    ASSERT_TRUE(scripts.state().isLoading());
    auto adding = scripts.putAndWait(holderScript(2));
    // After the held-back put the list has two scripts, so index 5 is out of range. The call
    // cannot know this yet and does not throw; the error goes to the failure reporter once the
    // list is read.
    scripts.order(0, 5);

    resultOf(std::move(adding));
    // Read without settling the writes first, because the awaited result must not arrive before
    // the row is stored.
    EXPECT_EQ(idsOf(resultOf(get(*executor, ScriptsDao::all()))),
              (std::vector<std::int64_t>{1, 2}));
    settleWrites(scripts);
    EXPECT_EQ(idsOf(scripts.currentOrEmpty()), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(failures, 1);
}

models::MitmModule holderModule(std::int64_t id, std::optional<std::int64_t> order = std::nullopt)
{
    models::MitmModule m;
    m.id = id;
    m.name = "m" + std::to_string(id);
    m.enabled = true;
    m.order = order;
    return m;
}

TEST_F(ResourceHoldersTest, ModulesGoFirstOrLastAndStayInPlaceWhenKnown)
{
    struct Case {
        std::vector<models::MitmModule> stored;
        models::MitmModule put;
        MitmModules::Placement placement;
        std::vector<std::int64_t> ids;
        std::vector<std::optional<std::int64_t>> orders;
        // Rows the put writes.
        std::size_t written;
    };
    using P = MitmModules::Placement;
    // Placing 9 first over orders 0, 1, 2 shifts each row by one, so four rows are written. Over
    // 1, 2, 3 position 0 is already free and only the new row is written. Placed last, 9 takes 3,
    // one past the highest. Module 2 is already known, so First is ignored: it keeps its place and
    // takes the order 5 it was put with.
    const std::vector<Case> cases{
        {{holderModule(1, 0), holderModule(2, 1), holderModule(3, 2)},
         holderModule(9),
         P::First,
         {9, 1, 2, 3},
         {0, 1, 2, 3},
         4},
        {{holderModule(1, 1), holderModule(2, 2), holderModule(3, 3)},
         holderModule(9),
         P::First,
         {9, 1, 2, 3},
         {0, 1, 2, 3},
         1},
        {{holderModule(1, 0), holderModule(2, 1), holderModule(3, 2)},
         holderModule(9),
         P::Last,
         {1, 2, 3, 9},
         {0, 1, 2, 3},
         1},
        {{holderModule(1, 0), holderModule(2, 1)}, holderModule(2, 5), P::First, {1, 2}, {0, 5}, 1},
        {{}, holderModule(9), P::First, {9}, {0}, 1},
        // A new module that already carries the first position is written all the same.
        {{holderModule(1, 0), holderModule(2, 1)},
         holderModule(9, 0),
         P::First,
         {9, 1, 2},
         {0, 1, 2},
         3},
        {{holderModule(1, 1)}, holderModule(9, 0), P::First, {9, 1}, {0, 1}, 1},
    };
    for (const Case& c : cases) {
        // The cases share one database, so rows left by the previous case have to go first.
        execute("DELETE FROM mitm_modules");
        resultOf(executor->run([stored = c.stored](Connection& connection) {
            MitmModulesDao::insertAllRows(connection, stored);
        }));
        MitmModules modules(*executor, recordFailures());
        load(modules);
        // The log table and its triggers are created only after the stored rows are in, so they
        // record nothing but what the put writes.
        execute("CREATE TEMP TABLE written (id INTEGER)");
        // An upsert fires the AFTER trigger for what it turned out to be, an insert or an update,
        // so each row written is logged once.
        execute("CREATE TEMP TRIGGER on_insert AFTER INSERT ON mitm_modules BEGIN INSERT INTO "
                "written VALUES (new.id); END");
        execute("CREATE TEMP TRIGGER on_update AFTER UPDATE ON mitm_modules BEGIN INSERT INTO "
                "written VALUES (new.id); END");

        modules.put(c.put, c.placement);
        EXPECT_EQ(idsOf(modules.currentOrEmpty()), c.ids);
        settleWrites(modules);
        const auto stored = resultOf(get(*executor, MitmModulesDao::all()));
        EXPECT_EQ(idsOf(stored), c.ids);
        EXPECT_EQ(ordersOf(stored), c.orders);
        const auto written = resultOf(executor->run(
            [](Connection& connection) { return connection.query("SELECT id FROM written"); }));
        EXPECT_EQ(written.size(), c.written);
        // The next case creates the same names again, which would fail if they still existed.
        execute("DROP TRIGGER on_insert");
        execute("DROP TRIGGER on_update");
        execute("DROP TABLE written");
    }
    EXPECT_EQ(failures, 0);
}

class ProviderRenameTest : public ResourceHoldersTest {
protected:
    // The profile and the rule have fixed ids, 1 and 10, and ruleProviderOfRule reads rule 10
    // back. The type can be changed to get a profile whose rules must not follow a rename.
    void addCustomProfileWithRuleSetRule(const std::string& ruleSet,
                                         models::ProfileType type = models::ProfileType::Custom)
    {
        models::Profile profile = models::Profile::create(1, std::string("custom"), std::nullopt);
        profile.type = type;
        const models::ProfileRow row = models::toRow(profile);
        resultOf(executor->run([row, ruleSet](Connection& c) {
            upsertRow(c, Companion::of(row));
            c.execute("INSERT INTO rules (id, profile_id, rule_action, rule_provider, "
                      "rule_target) VALUES (10, 1, 'RULE_SET', ?, 'DIRECT')",
                      {ruleSet});
        }));
    }
    std::string ruleProviderOfRule()
    {
        return resultOf(executor->run([](Connection& c) {
            return c.query("SELECT rule_provider FROM rules WHERE id = 10")
                .at(0)
                .text("rule_provider");
        }));
    }
    // The id is 5 in each case, so a second put with another label renames the same provider and
    // does not add one.
    static models::QueltProvider provider(std::string label)
    {
        return {5, std::move(label), "https://example.test/set", std::nullopt, std::nullopt, 0};
    }
};

TEST_F(ProviderRenameTest, ANewLabelReachesTheRulesOfCustomProfiles)
{
    addCustomProfileWithRuleSetRule("old");
    QueltProviders providers(*executor, recordFailures());
    load(providers);
    // The rule already names this label, so storing the provider for the first time leaves the
    // rule as it is.
    providers.put(provider("old"));
    settleWrites(providers);
    EXPECT_EQ(ruleProviderOfRule(), "old");

    providers.put(provider("new"));
    settleWrites(providers);
    EXPECT_EQ(ruleProviderOfRule(), "new");
    EXPECT_EQ(resultOf(get(*executor, QueltProvidersDao::ruleProviders())).at(0).label, "new");
    EXPECT_EQ(failures, 0);
}

TEST_F(ProviderRenameTest, OnlyCustomProfilesFollowANewLabel)
{
    addCustomProfileWithRuleSetRule("old", models::ProfileType::Url);
    QueltProviders providers(*executor, recordFailures());
    load(providers);
    providers.put(provider("old"));
    providers.put(provider("new"));
    settleWrites(providers);
    // The provider itself has its new label, but the rule belongs to a Url profile and keeps the
    // old one.
    EXPECT_EQ(ruleProviderOfRule(), "old");
    EXPECT_EQ(resultOf(get(*executor, QueltProvidersDao::ruleProviders())).at(0).label, "new");
}

TEST_F(ProviderRenameTest, AFailedRenameStoresNoneOfIt)
{
    addCustomProfileWithRuleSetRule("old");
    QueltProviders providers(*executor, recordFailures());
    load(providers);
    providers.put(provider("old"));
    settleWrites(providers);
    // Only writes to quelt_providers are refused; the rules table could still be changed. That the
    // rule keeps its old label shows that the label and the rules naming it are stored together or
    // not at all.
    failWritesOf("quelt_providers");

    providers.put(provider("new"));
    settleWrites(providers);
    EXPECT_EQ(ruleProviderOfRule(), "old");
    EXPECT_EQ(providers.currentOrEmpty().at(0).label, "old");
    EXPECT_EQ(failures, 1);
}

} // namespace
} // namespace database
