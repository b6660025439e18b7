/*
 * Calls the rule queries and statements directly on one connection, with no holder or executor
 * between, and checks the rows they leave behind. A rule belongs either to a profile or, without a
 * profile id, to the global list, and each list has its own sequence of order keys. Many tests
 * therefore place a near match in another list or profile and check that it stays untouched. Rules
 * are written through the same functions that are under test, while raw SQL is used to produce
 * rows that those functions would not write.
 */
#include "app/database/stores/rules_dao.h"

#include "tests/support/database/store_fixture.h"
#include "tests/support/ids_of.h"

namespace database {
namespace {

using models::Rule;
using models::RuleAction;

// Without a profile id the rule is a global one, and without an order it has no key. The content
// follows from the id, so rules stay distinguishable when whole values are compared.
Rule rule(std::int64_t id, std::optional<std::int64_t> profileId,
          std::optional<std::string> order = std::nullopt, std::string target = "DIRECT")
{
    Rule made;
    made.id = id;
    made.profileId = profileId;
    made.ruleAction = RuleAction::DomainSuffix;
    made.content = "example" + std::to_string(id) + ".test";
    made.ruleTarget = std::move(target);
    made.order = std::move(order);
    return made;
}

// A logic rule keeps its nested conditions as one text in the content, so a rule set it uses can
// be found only by reading that text.
Rule logicRule(std::int64_t id, std::int64_t profileId, std::string content)
{
    Rule made = rule(id, profileId);
    made.ruleAction = RuleAction::And;
    made.content = std::move(content);
    return made;
}

// A rule-set rule has no content and names its set in the provider field, which is why lookups and
// renames must handle it apart from logic rules.
Rule ruleSetRule(std::int64_t id, std::optional<std::int64_t> profileId, std::string provider)
{
    Rule made = rule(id, profileId);
    made.ruleAction = RuleAction::RuleSet;
    made.content.reset();
    made.ruleProvider = std::move(provider);
    return made;
}

using test_support::idsOf;

class RulesDaoTest : public StoreTest {
protected:
    RulesDaoTest()
    {
        addProfile(1);
        addProfile(2);
        // Profile 3 differs in type from the custom ones, so that queries limited to custom
        // profiles have something to leave out.
        addProfile(3, models::ProfileType::Url);
    }

    template <typename T>
    T read(const Query<T>& query)
    {
        return query.read(*connection);
    }
};

TEST_F(RulesDaoTest, ListsKeepTheirOwnRulesInKeyOrderWithKeylessRulesLast)
{
    RulesDao::addRule(*connection, rule(10, std::nullopt));
    RulesDao::addRule(*connection, rule(11, std::nullopt, "a1"));
    RulesDao::addRule(*connection, rule(12, std::nullopt, "a0"));
    RulesDao::addRule(*connection, rule(20, 1, "a0"));
    // The profile passed as the last argument decides the list, although the rule itself names
    // none.
    RulesDao::addRule(*connection, rule(21, std::nullopt, "Zz"), 1);

    EXPECT_EQ(idsOf(read(RulesDao::globalRules())), (std::vector<std::int64_t>{12, 11, 10}));
    // Keys compare byte by byte, so the upper-case "Zz" comes before "a0" and rule 21 leads.
    EXPECT_EQ(idsOf(read(RulesDao::rulesOfProfile(1))), (std::vector<std::int64_t>{21, 20}));
    EXPECT_TRUE(read(RulesDao::rulesOfProfile(2)).empty());
}

TEST_F(RulesDaoTest, ReadsBackEveryFieldIncludingAnUnknownKeyword)
{
    Rule full = rule(5, 1, "a3");
    full.ruleProvider = "set";
    full.subRule = "sub";
    full.noResolve = true;
    full.src = true;
    full.unknownKeyword = "FUTURE-KEYWORD";
    RulesDao::addRule(*connection, full);
    EXPECT_EQ(read(RulesDao::rulesOfProfile(1)), std::vector<Rule>{full});

    // Saving again updates in place and clears what the new rule lacks.
    Rule plain = rule(5, 1, "a4");
    RulesDao::addRule(*connection, plain);
    // Whole-value equality also proves that the provider, sub-rule, flags and unknown keyword of
    // the first save are gone.
    EXPECT_EQ(read(RulesDao::rulesOfProfile(1)), std::vector<Rule>{plain});
}

TEST_F(RulesDaoTest, SkipsAnUnreadableRowWithAWarningAndListsTheOthers)
{
    RulesDao::addRule(*connection, rule(1, std::nullopt, "a0"));
    RulesDao::addRule(*connection, rule(2, std::nullopt, "a1"));
    // Raw SQL is needed here, since a rule action value cannot express a name that does not exist.
    connection->execute("UPDATE rules SET rule_action = 'NO_SUCH_ACTION' WHERE id = 1");

    EXPECT_EQ(idsOf(read(RulesDao::globalRules())), std::vector<std::int64_t>{2});
    EXPECT_TRUE(warned("Skipped unreadable rules row: "));
}

// A list read finds each column once per result and then takes every row's values by place;
// it must read each row exactly as the row alone, looked up label by label, whatever the
// order, the kinds and the gaps of the result.
TEST_F(RulesDaoTest, ListReadsDecodeEveryRowAsARowReadAlone)
{
    Rule full = rule(1, 1, "a1");
    full.ruleProvider = "set";
    full.subRule = "sub";
    full.noResolve = true;
    full.unknownKeyword = "FUTURE-KEYWORD";
    RulesDao::addRule(*connection, full);
    // This row has no content, profile or key, so the result contains NULLs where its neighbours
    // have values.
    RulesDao::addRule(*connection, ruleSetRule(2, std::nullopt, "ads"));
    RulesDao::addRule(*connection, rule(3, 1, "a0"));

    // Leaves out unknown_keyword on purpose, so that one of the shapes can lack that column.
    const std::string all = "id, profile_id, rule_action, content, rule_target, rule_provider, "
                            "sub_rule, no_resolve, src, \"order\"";
    // Each shape is a select whose result strains the lookup of columns in another way. In the
    // last one all three rows are altered: row 1 gets the text 'x' as its id, row 2 a NULL action
    // and row 3 the unknown action 'GONE'.
    const std::pair<const char*, std::string> shapes[] = {
        {"the whole table", "SELECT * FROM rules"},
        {"columns reversed", "SELECT unknown_keyword, \"order\", src, no_resolve, sub_rule, "
                             "rule_provider, rule_target, content, rule_action, profile_id, id "
                             "FROM rules"},
        {"no keyword column", "SELECT " + all + " FROM rules"},
        {"a required column missing", "SELECT id, rule_action, content FROM rules"},
        {"a label twice, the first one ahead", "SELECT 'shadow' AS content, * FROM rules"},
        {"a label twice, the later one in the record's place",
         "SELECT id, 'shadow' AS content, rule_action, content, rule_target, no_resolve, src "
         "FROM rules"},
        {"kinds differing from row to row",
         "SELECT id, profile_id, rule_action, CASE id WHEN 1 THEN 7 WHEN 2 THEN 1.5 ELSE content "
         "END AS content, rule_target, rule_provider, sub_rule, CASE id WHEN 1 THEN 2 WHEN 3 THEN "
         "0.5 ELSE no_resolve END AS no_resolve, src, \"order\", CASE id WHEN 3 THEN 9 ELSE "
         "unknown_keyword END AS unknown_keyword FROM rules"},
        {"unreadable values",
         "SELECT CASE id WHEN 1 THEN 'x' ELSE id END AS id, profile_id, CASE id WHEN 2 THEN NULL "
         "WHEN 3 THEN 'GONE' ELSE rule_action END AS rule_action, content, rule_target, "
         "rule_provider, sub_rule, no_resolve, src, \"order\" FROM rules"},
    };
    for (const auto& [name, select] : shapes) {
        SCOPED_TRACE(name);
        // A fixed row order lets both reads be compared entry by entry, including the order of
        // their warnings.
        const std::string sql = select + " ORDER BY rowid";
        std::vector<std::string> alone;
        std::vector<std::string> refusals;
        // Builds the expected result: every row is decoded by itself, and ends up either as a
        // rule's text or as the message of the exception it raised.
        for (const SqlRow& row : connection->query(sql)) {
            try {
                alone.push_back(rowToRule(row).toString());
            } catch (const std::exception& error) {
                refusals.push_back(error.what());
            }
        }
        // Only warnings from the list read below may count, so those from earlier shapes are
        // dropped.
        warnings.clear();
        Query<std::vector<Rule>> list = RulesDao::allRules();
        // Keeps the real query's mapping and swaps only its SQL, so the production decoding runs
        // on a result of any shape.
        list.sql = sql;
        std::vector<std::string> listed;
        for (const Rule& decoded : read(list))
            listed.push_back(decoded.toString());
        EXPECT_EQ(listed, alone);
        // The loop below indexes both lists together, so a difference in length has to stop the
        // test here.
        ASSERT_EQ(warnings.size(), refusals.size());
        for (std::size_t i = 0; i < refusals.size(); ++i)
            EXPECT_NE(warnings[i].find(refusals[i]), std::string::npos) << warnings[i];
    }
}

TEST_F(RulesDaoTest, AddedRulesAreTheProfilesOwnThenTheGlobalOnesItDidNotSwitchOff)
{
    RulesDao::addRule(*connection, rule(1, std::nullopt, "a0"));
    RulesDao::addRule(*connection, rule(2, std::nullopt, "a1"));
    RulesDao::addRule(*connection, rule(3, std::nullopt));
    RulesDao::addRule(*connection, rule(4, 3));
    RulesDao::addRule(*connection, rule(5, 3, "a0"));
    RulesDao::addRule(*connection, rule(6, 1, "a0"));
    RulesDao::disableRule(*connection, 3, 2);
    RulesDao::disableRule(*connection, 1, 1);

    // Own rules come first: 5 by its key, then the keyless 4. Of the global ones 2 is switched off
    // for profile 3, which leaves 1 and 3. Rule 1 is switched off only for profile 1, which must
    // not matter here, and rule 6 belongs to that profile.
    EXPECT_EQ(idsOf(read(RulesDao::addedRules(3))), (std::vector<std::int64_t>{5, 4, 1, 3}));
}

// A long list is sized once from a count of the rows it reads: a count that strays from the
// read's own filter would leave it growing, or holding room for other lists' rows.
TEST_F(RulesDaoTest, ListReadsAreSizedToTheirOwnRows)
{
    RulesDao::addRule(*connection, rule(1, std::nullopt, "a0"));
    RulesDao::addRule(*connection, rule(2, std::nullopt, "a1"));
    RulesDao::addRule(*connection, rule(3, 1, "a0"));
    RulesDao::addRule(*connection, rule(4, 1, "a1"));
    RulesDao::addRule(*connection, rule(5, 1, "a2"));
    RulesDao::addRule(*connection, rule(6, 2, "a0"));
    // Takes one global rule out of what profile 1 adds, so its count must be 3 own plus 1 global,
    // not 3 plus 2.
    RulesDao::disableRule(*connection, 1, 2);

    const std::pair<const char*, Query<std::vector<Rule>>> reads[] = {
        {"global", RulesDao::globalRules()},
        {"one profile's", RulesDao::rulesOfProfile(1)},
        {"added to a profile", RulesDao::addedRules(1)},
        {"every rule", RulesDao::allRules()},
    };
    for (const auto& [name, query] : reads) {
        SCOPED_TRACE(name);
        const std::vector<Rule> rules = read(query);
        EXPECT_FALSE(rules.empty());
        // Equal capacity and size show that the vector was reserved exactly. One that grew by
        // doubling would hold 3 rules in room for 4, and 6 rules in room for 8; a count over the
        // whole table would reserve 6 for each list.
        EXPECT_EQ(rules.capacity(), rules.size());
    }
}

TEST_F(RulesDaoTest, DisablingIsIdempotentAndDeletingARuleOrProfileRemovesItsRows)
{
    RulesDao::addRule(*connection, rule(1, std::nullopt));
    RulesDao::addRule(*connection, rule(2, std::nullopt));
    RulesDao::disableRule(*connection, 1, 1);
    // A second call for the same profile and rule must neither fail nor add a row.
    RulesDao::disableRule(*connection, 1, 1);
    RulesDao::disableRule(*connection, 2, 1);
    RulesDao::disableRule(*connection, 2, 2);
    EXPECT_EQ(read(RulesDao::disabledRuleIds(1)), std::vector<std::int64_t>{1});
    // Rule 2 is switched off for profile 2 but not for profile 1, so there is no row to remove.
    EXPECT_EQ(RulesDao::enableRule(*connection, 1, 2), 0);

    // Rule 1 was switched off in both profiles, and both entries must go with it, while the entry
    // of profile 2 for rule 2 stays.
    RulesDao::deleteRules(*connection, {1});
    EXPECT_TRUE(read(RulesDao::disabledRuleIds(1)).empty());
    EXPECT_EQ(read(RulesDao::disabledRuleIds(2)), std::vector<std::int64_t>{2});

    RulesDao::addRule(*connection, rule(7, 2));
    // The profile is deleted with plain SQL, so its rules and switched-off entries can vanish only
    // through the schema itself. Global rule 2 has no profile and survives.
    connection->execute("DELETE FROM profiles WHERE id = 2");
    EXPECT_TRUE(read(RulesDao::disabledRuleIds(2)).empty());
    EXPECT_TRUE(read(RulesDao::rulesOfProfile(2)).empty());
    EXPECT_EQ(idsOf(read(RulesDao::globalRules())), std::vector<std::int64_t>{2});
}

TEST_F(RulesDaoTest, DeletesManyIdsInChunksOfNineHundred)
{
    std::set<std::int64_t> ids;
    // One transaction covers all 1802 inserts, which would otherwise each be committed separately.
    connection->transaction([&](Connection& c) {
        for (std::int64_t id = 1; id <= 1801; ++id) {
            RulesDao::addRule(c, rule(id, std::nullopt));
            ids.insert(id);
        }
        RulesDao::addRule(c, rule(5000, std::nullopt));
    });
    // The result counts the chunks, not the rows: 1801 ids make two chunks of 900 and a last one
    // with a single id. The odd id at the end catches a loop that drops an incomplete chunk.
    EXPECT_EQ(RulesDao::deleteRules(*connection, ids), 3);
    // Rule 5000 was not among the ids, so it shows that no chunk deletes more than it lists.
    EXPECT_EQ(idsOf(read(RulesDao::globalRules())), std::vector<std::int64_t>{5000});
    EXPECT_EQ(RulesDao::deleteRules(*connection, {}), 0);
}

TEST_F(RulesDaoTest, UpdatesOnlyTheOrderAndRenamesTargetsWithinOneProfile)
{
    RulesDao::addRule(*connection, rule(1, 1, "a0", "Old"));
    RulesDao::addRule(*connection, rule(2, 1, "a1", "Older"));
    RulesDao::addRule(*connection, rule(3, 2, "a0", "Old"));

    // The new key "a2" is above the "a1" of rule 2, so rule 1 moves to second place.
    EXPECT_EQ(RulesDao::updateOrder(*connection, 1, "a2"), 1);
    // The new name is passed before the old one. The target must match as a whole, so "Older"
    // stays, and the "Old" of profile 2 stays because it lies outside the given profile.
    EXPECT_EQ(RulesDao::renameTarget(*connection, 1, "New", "Old"), 1);

    const auto first = read(RulesDao::rulesOfProfile(1));
    EXPECT_EQ(idsOf(first), (std::vector<std::int64_t>{2, 1}));
    EXPECT_EQ(first[1].ruleTarget, "New");
    EXPECT_EQ(first[1].content, "example1.test");
    EXPECT_EQ(first[0].ruleTarget, "Older");
    EXPECT_EQ(read(RulesDao::rulesOfProfile(2)).front().ruleTarget, "Old");
}

TEST_F(RulesDaoTest, ReplacingAProfilesRulesGivesFreshKeysInListOrder)
{
    RulesDao::addRule(*connection, rule(1, 1, "a0"));
    RulesDao::addRule(*connection, rule(9, std::nullopt, "a0"));
    // A rule of another profile with a listed id moves over.
    RulesDao::addRule(*connection, rule(2, 2, "a7"));
    // Neither the missing profile id of rule 3 nor its key "zz" is kept: the rules take the given
    // profile and get "a0" and "a1" from their places in the list.
    RulesDao::replaceProfileRules(*connection, 1, {rule(3, std::nullopt, "zz"), rule(2, 2)});

    const auto rules = read(RulesDao::rulesOfProfile(1));
    ASSERT_EQ(idsOf(rules), (std::vector<std::int64_t>{3, 2}));
    EXPECT_EQ(rules[0].order, "a0");
    EXPECT_EQ(rules[1].order, "a1");
    EXPECT_EQ(rules[1].profileId, 1);

    // Rule 2 was moved rather than copied, so its former profile is left with nothing.
    EXPECT_TRUE(read(RulesDao::rulesOfProfile(2)).empty());

    RulesDao::replaceProfileRules(*connection, 1, {});
    EXPECT_TRUE(read(RulesDao::rulesOfProfile(1)).empty());
    // Emptying the profile's list must not reach global rule 9, even though that one had the same
    // key as a replaced rule.
    EXPECT_EQ(idsOf(read(RulesDao::globalRules())), std::vector<std::int64_t>{9});
}

TEST_F(RulesDaoTest, AReplaceLogsTheUnreadableRowsItDeletes)
{
    RulesDao::addRule(*connection, rule(1, 1, "a0"));
    RulesDao::addRule(*connection, rule(2, 1, "a1"));
    RulesDao::addRule(*connection, rule(3, 2, "a0"));
    // Makes one row unreadable in each profile, so that the two replaces below reach them one at a
    // time.
    connection->execute("UPDATE rules SET rule_action = 'GONE' WHERE id IN (2, 3)");

    RulesDao::replaceProfileRules(*connection, 1, {rule(4, 1)});
    // Only row 2 lies in the replaced list. Row 1 is readable and goes without a warning, and row
    // 3 belongs to profile 2.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Deleted unreadable rules row while replacing the list: "),
              std::string::npos)
        << warnings[0];
    RulesDao::replaceAllRows(*connection, {}, {});
    // Replacing the whole table now deletes row 3 as well, which adds the second warning.
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(RulesDaoTest, FindsTheProfilesWhoseRulesTargetGivenNames)
{
    RulesDao::addRule(*connection, rule(1, 1, std::nullopt, "A"));
    RulesDao::addRule(*connection, rule(2, 1, std::nullopt, "A"));
    RulesDao::addRule(*connection, rule(3, 1, std::nullopt, "B"));
    RulesDao::addRule(*connection, rule(4, 3, std::nullopt, "A"));
    RulesDao::addRule(*connection, rule(5, std::nullopt, std::nullopt, "A"));
    RulesDao::addRule(*connection, rule(6, 2, std::nullopt, "C"));

    EXPECT_TRUE(read(RulesDao::profilesByTargets({})).empty());
    // Profile 1 targets "A" twice but the name is listed once. The global rule has no profile to
    // report, and profile 2 uses only a name that was not asked for.
    EXPECT_EQ(read(RulesDao::profilesByTargets({"A", "B"})),
              (ProfileNames{{1, {"A", "B"}}, {3, {"A"}}}));
}

TEST_F(RulesDaoTest, FindsCustomProfilesUsingARuleSetOnlyWhereTheExactNameIsReferenced)
{
    addProfile(4);
    addProfile(5);
    addProfile(6);
    RulesDao::addRule(*connection, ruleSetRule(1, 1, "a_b"));
    // The keyword in lower case and the spaces around the name must still count as a reference.
    RulesDao::addRule(*connection, logicRule(2, 2, "((rule-set, a_b ),(DOMAIN,x.test))"));
    // "_" would match any character in the pattern; only an exact name counts.
    RulesDao::addRule(*connection, logicRule(3, 4, "((RULE-SET,axb),(DOMAIN,x.test))"));
    // Mentioned outside a rule-set reference.
    RulesDao::addRule(*connection, logicRule(4, 5, "((DOMAIN,a_b),(NETWORK,tcp))"));
    // A subscription profile and global rules never count.
    RulesDao::addRule(*connection, ruleSetRule(5, 3, "a_b"));
    RulesDao::addRule(*connection, ruleSetRule(6, std::nullopt, "a_b"));
    // Names are case-sensitive, unlike SQLite's LIKE, which ignores case for ASCII letters, so
    // profile 6 must not be found.
    RulesDao::addRule(*connection, ruleSetRule(7, 6, "A_B"));

    EXPECT_EQ(read(RulesDao::customProfilesUsingRuleSet("a_b")), (std::set<std::int64_t>{1, 2}));
    // Taken as a pattern, "a%" would match every name above that begins with an "a"; as an exact
    // name it matches none.
    EXPECT_EQ(read(RulesDao::customProfilesUsingRuleSet("a%")), std::set<std::int64_t>{});
}

TEST_F(RulesDaoTest, RenamesARuleSetInRuleSetAndLogicRulesOfTheGivenProfiles)
{
    RulesDao::addRule(*connection, ruleSetRule(1, 1, "old"));
    RulesDao::addRule(*connection, logicRule(2, 1, "((RULE-SET,old),(DOMAIN,old.test))"));
    RulesDao::addRule(*connection, logicRule(3, 1, "((DOMAIN,old),(NETWORK,tcp))"));
    RulesDao::addRule(*connection, ruleSetRule(4, 2, "old"));

    EXPECT_EQ(RulesDao::renameRuleSet(*connection, {}, "new", "old"), 0);
    // Two rules change: the rule-set rule and the logic rule that refers to the set. Rule 3 uses
    // "old" only as a domain and is not counted, and profile 2 was not given.
    EXPECT_EQ(RulesDao::renameRuleSet(*connection, {1}, "new", "old"), 2);

    // None of the three rules has a key, so the indexes below rely on their being read in id
    // order.
    const auto rules = read(RulesDao::rulesOfProfile(1));
    EXPECT_EQ(rules[0].ruleProvider, "new");
    // Only the reference is rewritten; a plain text replacement would have turned old.test into
    // new.test too.
    EXPECT_EQ(rules[1].content, "((RULE-SET,new),(DOMAIN,old.test))");
    EXPECT_EQ(rules[2].content, "((DOMAIN,old),(NETWORK,tcp))");
    EXPECT_EQ(read(RulesDao::rulesOfProfile(2)).front().ruleProvider, "old");
}

TEST_F(RulesDaoTest, MergedRulesGoAfterTheLastKeyOfTheirOwnList)
{
    RulesDao::addRule(*connection, rule(1, std::nullopt, "a5"));
    RulesDao::addRule(*connection, rule(2, 1, "a0"));
    // Both incoming "a0" keys would clash with the lists already there: rule 10 would land ahead
    // of rule 1 with its "a5", and rule 11 would share the key of rule 2. The merge therefore
    // gives new keys that continue each list, also for the keyless rule 12.
    RulesDao::insertAllRows(
        *connection, {rule(10, std::nullopt, "a0"), rule(11, 1, "a0"), rule(12, std::nullopt)},
        {{1, 1}});

    EXPECT_EQ(idsOf(read(RulesDao::globalRules())), (std::vector<std::int64_t>{1, 10, 12}));
    EXPECT_EQ(idsOf(read(RulesDao::rulesOfProfile(1))), (std::vector<std::int64_t>{2, 11}));
    EXPECT_EQ(read(RulesDao::disabledRuleIds(1)), std::vector<std::int64_t>{1});

    // A full replace clears the global list and the switched-off entries too, and numbering starts
    // afresh from "a0".
    RulesDao::replaceAllRows(*connection, {rule(20, 2), rule(21, 2)}, {});
    EXPECT_TRUE(read(RulesDao::globalRules()).empty());
    EXPECT_TRUE(read(RulesDao::disabledRuleIds(1)).empty());
    const auto replaced = read(RulesDao::rulesOfProfile(2));
    ASSERT_EQ(idsOf(replaced), (std::vector<std::int64_t>{20, 21}));
    EXPECT_EQ(replaced[0].order, "a0");
}

} // namespace
} // namespace database
