/*
 * Checks how QueltProvidersDao treats a table that holds rows of two kinds: its reads return rule
 * rows alone, its inserts mark rows as rule, and a replace clears both kinds. Rows of the proxy
 * kind are inserted with direct SQL.
 */
#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/stores/quelt_providers_dao.h"
#include "tests/support/database/store_fixture.h"
#include "tests/support/ids_of.h"

namespace database {
namespace {

using models::RuleProviderBehavior;
using models::RuleProviderFormat;

// Everything but the order follows from the id, so two calls with the same arguments give equal
// providers and the tests can build expected values afresh.
models::QueltProvider provider(std::int64_t id, std::optional<std::int64_t> order = std::nullopt)
{
    return {id,
            "p" + std::to_string(id),
            "https://example.test/" + std::to_string(id),
            RuleProviderBehavior::Domain,
            RuleProviderFormat::Mrs,
            order};
}

using test_support::idsOf;

class QueltProvidersDaoTest : public StoreTest {
protected:
    void insertProxyKindRow(std::int64_t id)
    {
        connection->execute("INSERT INTO quelt_providers (id, kind, label, url) VALUES (?, "
                            "'proxy', 'proxies', 'https://example.test/proxies')",
                            {id});
    }
};

TEST_F(QueltProvidersDaoTest, ReadsRuleRowsOnlyInListOrder)
{
    QueltProvidersDao::insertAllRows(*connection,
                                     {provider(8), provider(2, 1), provider(4), provider(6, 0)});
    insertProxyKindRow(1);
    // Ordered rows come first, 6 at 0 and 2 at 1. Those without an order follow by ascending id,
    // so 4 precedes 8 although 8 was inserted first.
    EXPECT_EQ(idsOf(QueltProvidersDao::ruleProviders().read(*connection)),
              (std::vector<std::int64_t>{6, 2, 4, 8}));
    // The expected names come from providers built without an order, so a file name must not
    // depend on the position in the list.
    EXPECT_EQ(QueltProvidersDao::ruleProviderFileNames().read(*connection),
              (std::set<std::string>{provider(8).fileName(), provider(2).fileName(),
                                     provider(4).fileName(), provider(6).fileName()}));
}

TEST_F(QueltProvidersDaoTest, FileNamesOfATableWithoutRuleRowsAreEmpty)
{
    insertProxyKindRow(1);
    EXPECT_TRUE(QueltProvidersDao::ruleProviderFileNames().read(*connection).empty());
}

TEST_F(QueltProvidersDaoTest, WritesKindRuleAndReadsUnsetBehaviorAndFormatAsDefaults)
{
    models::QueltProvider unread = provider(1);
    unread.behavior.reset();
    unread.format.reset();
    QueltProvidersDao::insertAllRows(*connection, {unread, provider(2)});
    // Reads the raw rows, because the model fills in defaults and would hide that the columns are
    // null.
    const auto rows = selectRows<QueltProviderRow>({}, "id").read(*connection);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].kind, "rule");
    EXPECT_EQ(rows[0].behavior, std::nullopt);
    EXPECT_EQ(rows[1].behavior, "domain");
    EXPECT_EQ(rows[1].format, "mrs");

    const auto read = QueltProvidersDao::ruleProviders().read(*connection);
    EXPECT_EQ(read[0].behavior, RuleProviderBehavior::Classical);
    EXPECT_EQ(read[0].format, RuleProviderFormat::Yaml);
    EXPECT_EQ(read[1], provider(2));
}

TEST_F(QueltProvidersDaoTest, AnUnknownBehaviorNameLeavesTheRowOut)
{
    QueltProvidersDao::insertAllRows(*connection, {provider(1)});
    // A null behavior falls back to a default, but a name that is set and unknown does not: the
    // row is left out with one warning.
    connection->execute("UPDATE quelt_providers SET behavior = 'fuzzy'");
    EXPECT_TRUE(QueltProvidersDao::ruleProviders().read(*connection).empty());
    EXPECT_EQ(warnings.size(), 1U);
}

TEST_F(QueltProvidersDaoTest, ReplaceEmptiesTheTableOfBothKindsFirst)
{
    QueltProvidersDao::insertAllRows(*connection, {provider(1), provider(2)});
    insertProxyKindRow(3);
    QueltProvidersDao::replaceAllRows(*connection, {provider(2, 0)});
    // Counts rows of both kinds. ruleProviders alone would not notice if the proxy row 3 had been
    // left behind.
    EXPECT_EQ(countRows(queltProvidersTable()).read(*connection), 1);
    EXPECT_EQ(QueltProvidersDao::ruleProviders().read(*connection),
              (std::vector<models::QueltProvider>{provider(2, 0)}));
}

} // namespace
} // namespace database
