/*
 * Drives the rule list holders and checks their edits in two places: at once in the list they
 * show, and after their writes have settled in the rows read back. Order keys are strings whose
 * plain comparison gives the list order, so the tests compare keys by less and greater where the
 * exact value does not matter. Starting rules are written before the holder is made, and the
 * holder is settled before its first edit.
 */
#include "app/database/stores/rule_list.h"

#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/rules_dao.h"

#include "app/common/indexing.h"

#include "holder_fixture.h"
#include "tests/support/ids_of.h"

namespace database {
namespace {

using models::Rule;

// The content is derived from the id, so two rules with different ids never compare equal by
// accident.
Rule rule(std::int64_t id, std::optional<std::string> order = std::nullopt)
{
    Rule made;
    made.id = id;
    made.content = "example" + std::to_string(id) + ".test";
    made.ruleTarget = "DIRECT";
    made.order = std::move(order);
    return made;
}

using test_support::idsOf;

std::vector<std::optional<std::string>> keysOf(const RuleVector& rules)
{
    std::vector<std::optional<std::string>> keys;
    for (const Rule& each : rules)
        keys.push_back(each.order);
    return keys;
}

class RuleListTest : public HolderTest {
protected:
    RuleListTest()
    {
        // The rules under test belong to profile 1, so its row has to exist first.
        write([](Connection& c) {
            models::Profile profile = models::Profile::create(1, "p");
            profile.type = models::ProfileType::Custom;
            ProfilesDao::upsert(c, profile);
        });
    }

    std::unique_ptr<ProfileRules> profileRules(const RuleVector& initial)
    {
        write([initial](Connection& c) {
            for (const Rule& each : initial)
                RulesDao::addRule(c, each, 1);
        });
        auto rules = std::make_unique<ProfileRules>(executor, 1, countFailures());
        settle(rules->state());
        return rules;
    }

    // The holder's list equals the stored rows once its writes are done.
    void expectStoredAsShown(RuleList& rules)
    {
        settle(rules.state());
        EXPECT_EQ(stored(RulesDao::rulesOfProfile(1)), rules.currentOrEmpty());
    }
};

TEST_F(RuleListTest, PutKeysANewRuleBelowTheFirstAndReplacesAListedOneInPlace)
{
    auto rules = profileRules({rule(1, "a0"), rule(2, "a1")});
    rules->put(rule(3));
    EXPECT_EQ(idsOf(rules->currentOrEmpty()), (std::vector<std::int64_t>{3, 1, 2}));
    // The new key only has to sort below "a0"; its exact text is left open.
    EXPECT_LT(*rules->currentOrEmpty()[0].order, "a0");
    expectStoredAsShown(*rules);

    Rule changed = rule(2, "a1");
    changed.ruleTarget = "REJECT";
    rules->put(changed);
    EXPECT_EQ(rules->currentOrEmpty()[2].ruleTarget, "REJECT");
    // A listed rule without a key stays in place now and comes first once read back.
    rules->put(rule(1, ""));
    // The empty key does not move rule 1 in the shown list, but it sorts before every other
    // string, so the order changes to 1, 3, 2 after the read.
    EXPECT_EQ(idsOf(rules->currentOrEmpty()), (std::vector<std::int64_t>{3, 1, 2}));
    settle(rules->state());
    EXPECT_EQ(idsOf(rules->currentOrEmpty()), (std::vector<std::int64_t>{1, 3, 2}));
}

TEST_F(RuleListTest, PutIntoAnEmptyListGivesTheFirstKey)
{
    auto rules = std::make_unique<GlobalRules>(executor, countFailures());
    settle(rules->state());
    rules->put(rule(1));
    EXPECT_EQ(rules->currentOrEmpty().front().order, "a0");
    settle(rules->state());
    EXPECT_EQ(stored(RulesDao::globalRules()), rules->currentOrEmpty());
    // A rule put into the global list carries no profile id.
    EXPECT_EQ(rules->currentOrEmpty().front().profileId, std::nullopt);
}

TEST_F(RuleListTest, PutAllGoesFirstInOrderWithFreshKeys)
{
    auto rules = profileRules({rule(1, "a0")});
    // Rule 5 arrives with "zz", which sorts above the "a0" of rule 1. Had that key been kept, the
    // sorted check below would fail, so incoming keys must be replaced.
    rules->putAll({rule(5, "zz"), rule(4), rule(6)});
    const auto shown = rules->currentOrEmpty();
    EXPECT_EQ(idsOf(shown), (std::vector<std::int64_t>{5, 4, 6, 1}));
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end(),
                               [](const Rule& a, const Rule& b) { return *a.order < *b.order; }));
    expectStoredAsShown(*rules);

    rules->putAll({});
    // An empty batch starts no write, so the count is zero without settling first.
    EXPECT_EQ(rules->state().writesInFlight(), 0);
}

TEST_F(RuleListTest, OrderRekeysOnlyTheMovedRule)
{
    auto rules = profileRules({rule(1, "a0"), rule(2, "a1"), rule(3, "a2")});
    // Moves index 2 to index 0, so 1, 2, 3 becomes 3, 1, 2 and only rule 3 gets a new key.
    rules->order(2, 0);
    EXPECT_EQ(idsOf(rules->currentOrEmpty()), (std::vector<std::int64_t>{3, 1, 2}));
    EXPECT_LT(*rules->currentOrEmpty()[0].order, "a0");
    // Moves rule 1 from index 1 to the end, giving 3, 2, 1. Rule 2 now stands at index 1 and must
    // still have its "a1", while rule 1 needs a key above it.
    rules->order(1, 2);
    EXPECT_EQ(keysOf(rules->currentOrEmpty())[1], "a1");
    EXPECT_GT(*rules->currentOrEmpty()[2].order, "a1");
    expectStoredAsShown(*rules);
    // With three rules the last valid index is 2, so a target of 3 is refused.
    EXPECT_THROW(rules->order(0, 3), std::out_of_range);
}

TEST_F(RuleListTest, MovingTheOnlyRuleGivesTheFirstKey)
{
    auto rules = profileRules({rule(1, "b5")});
    // Without the moved rule there are no neighbours to fit between, so "b5" gives way to the
    // starting key even though the position stays the same.
    rules->order(0, 0);
    EXPECT_EQ(rules->currentOrEmpty().front().order, "a0");
    expectStoredAsShown(*rules);
}

TEST_F(RuleListTest, DuplicatesRightAfterEachSourceAndReplacesAll)
{
    auto rules = profileRules({rule(1, "a0"), rule(2, "a1")});
    // Each pair is a source id and its copy. Copy 11 needs a key between "a0" and "a1"; copy 12
    // follows the last rule and only has to be above "a1".
    rules->duplicate({{1, rule(11)}, {2, rule(12)}});
    const auto shown = rules->currentOrEmpty();
    EXPECT_EQ(idsOf(shown), (std::vector<std::int64_t>{1, 11, 2, 12}));
    EXPECT_GT(*shown[1].order, "a0");
    EXPECT_LT(*shown[1].order, "a1");
    EXPECT_GT(*shown[3].order, "a1");
    expectStoredAsShown(*rules);

    // No listed rule has id 99, so the copy has no place to go and nothing is written.
    rules->duplicate({{99, rule(13)}});
    EXPECT_EQ(rules->state().writesInFlight(), 0);

    rules->replaceAll({rule(7), rule(8)});
    EXPECT_EQ(keysOf(rules->currentOrEmpty()),
              (std::vector<std::optional<std::string>>{"a0", "a1"}));
    expectStoredAsShown(*rules);
    rules->replaceAll({});
    expectStoredAsShown(*rules);
    EXPECT_TRUE(rules->currentOrEmpty().empty());
}

TEST_F(RuleListTest, AKeyThatCannotBeMadeChangesNothing)
{
    auto rules = profileRules({rule(1, "not a key")});
    // Putting a rule first needs a key below the present first one, and "not a key" cannot serve
    // as that bound. The exception must come before the list or the database is touched, as the
    // next checks show.
    EXPECT_THROW(rules->put(rule(2)), common::OrderKeyError);
    EXPECT_EQ(idsOf(rules->currentOrEmpty()), std::vector<std::int64_t>{1});
    EXPECT_EQ(rules->state().writesInFlight(), 0);
}

TEST_F(RuleListTest, RemovesRulesAndSwitchesGlobalRulesOffOnce)
{
    write([](Connection& c) {
        RulesDao::addRule(c, rule(1, "a0"));
        RulesDao::addRule(c, rule(2, "a1"));
    });
    GlobalRules global(executor, countFailures());
    ProfileDisabledRuleIds disabled(executor, 1, countFailures());
    settle(global.state());
    settle(disabled.state());

    disabled.disable(1);
    disabled.disable(1);
    disabled.disable(2);
    // The repeated call adds no second entry, and the latest id stands first.
    EXPECT_EQ(*disabled.state().value(), (std::vector<std::int64_t>{2, 1}));
    settle(disabled.state());
    disabled.enable(2);
    // Rule 7 was never switched off, so enabling it must leave the list as it is.
    disabled.enable(7);
    settle(disabled.state());
    EXPECT_EQ(*disabled.state().value(), std::vector<std::int64_t>{1});

    global.remove({1});
    EXPECT_EQ(idsOf(global.currentOrEmpty()), std::vector<std::int64_t>{2});
    settle(global.state());
    // Removing rule 1 from the global list also ends its entry in the other holder's list. That
    // holder did not make the change itself, so the test waits until it shows it.
    test_support::processUntil([&] { return disabled.state().value()->empty(); });
    EXPECT_EQ(failures, 0);
}

} // namespace
} // namespace database
