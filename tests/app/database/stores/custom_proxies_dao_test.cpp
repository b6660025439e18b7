#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/proxy_dialers_dao.h"

#include "tests/support/database/store_fixture.h"
#include "tests/support/ids_of.h"

namespace database {
namespace {

using models::CustomProxy;
using models::ProxyDialer;

CustomProxy proxy(std::int64_t id, std::optional<std::string> order = std::nullopt)
{
    CustomProxy made = CustomProxy::create(
        {{"name", "P" + std::to_string(id)}, {"type", "ss"}, {"server", "example.test"}}, id);
    made.order = std::move(order);
    return made;
}

using test_support::idsOf;

class CustomProxiesDaoTest : public StoreTest {
protected:
    CustomProxiesDaoTest()
    {
        addProfile(1);
        addProfile(2);
    }

    std::vector<CustomProxy> all() { return CustomProxiesDao::all().read(*connection); }
    DialerTargets linksOf(std::int64_t profileId)
    {
        return targets(ProxyDialersDao::byProfileId(profileId).read(*connection));
    }
};

TEST_F(CustomProxiesDaoTest, StoresEmptyOptionsAsNamesAndReadsBackKnownOnes)
{
    CustomProxy withOptions = proxy(1, "a0");
    withOptions.emptyOptions = {models::ProxyField::Username, models::ProxyField::Servername};
    CustomProxiesDao::addProxy(*connection, withOptions, std::nullopt);
    CustomProxiesDao::addProxy(*connection, proxy(2), "a1");

    EXPECT_EQ(connection->query("SELECT empty_options FROM custom_proxies WHERE id = 2")
                  .at(0)
                  .text("empty_options"),
              "[]");
    connection->execute(
        R"(UPDATE custom_proxies SET empty_options = '["username","no-such-field"]' WHERE id = 1)");
    connection->execute("INSERT INTO custom_proxies (id, definition) VALUES (3, '{}')");

    const auto proxies = all();
    ASSERT_EQ(idsOf(proxies), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(proxies[0].emptyOptions,
              records::OrderedSet<models::ProxyField>{models::ProxyField::Username});
    EXPECT_EQ(proxies[0].definition, withOptions.definition);
    EXPECT_EQ(proxies[1].order, "a1");
    EXPECT_TRUE(proxies[2].emptyOptions.empty());
}

TEST_F(CustomProxiesDaoTest, ARowWhoseDefinitionIsNotAnObjectIsSkippedOnEveryRead)
{
    CustomProxiesDao::addProxy(*connection, proxy(1), "a0");
    CustomProxiesDao::addProxy(*connection, proxy(2), "a1");
    connection->execute("UPDATE custom_proxies SET definition = 'not json' WHERE id = 1");

    EXPECT_EQ(idsOf(all()), std::vector<std::int64_t>{2});
    warnings.clear();
    EXPECT_EQ(idsOf(all()), std::vector<std::int64_t>{2});
    EXPECT_TRUE(warned("Skipped unreadable custom_proxies row: "));
}

TEST_F(CustomProxiesDaoTest, DeletingAProxyRemovesItsLinksInEveryProfile)
{
    for (std::int64_t id : {1, 2, 3})
        CustomProxiesDao::addProxy(*connection, proxy(id), std::nullopt);
    ProxyDialersDao::setDialer(*connection, 1, 2, "G");
    ProxyDialersDao::setDialer(*connection, 2, 2, "H");
    ProxyDialersDao::setDialer(*connection, 2, 3, "H");

    CustomProxiesDao::deleteProxies(*connection, {2});
    EXPECT_EQ(idsOf(all()), (std::vector<std::int64_t>{1, 3}));
    EXPECT_TRUE(linksOf(1).empty());
    EXPECT_EQ(linksOf(2), (DialerTargets{{3, "H"}}));
}

TEST_F(CustomProxiesDaoTest, RestoresMergeWithOwnKeysOrReplaceWithFreshOnes)
{
    CustomProxiesDao::addProxy(*connection, proxy(1), "a5");
    CustomProxiesDao::insertAllRows(*connection, {proxy(2, "a1"), proxy(3)});
    EXPECT_EQ(idsOf(all()), (std::vector<std::int64_t>{2, 1, 3}));

    CustomProxiesDao::replaceAllRows(*connection, {proxy(3, "zz"), proxy(4)});
    const auto proxies = all();
    ASSERT_EQ(idsOf(proxies), (std::vector<std::int64_t>{3, 4}));
    EXPECT_EQ(proxies[0].order, "a0");
    EXPECT_EQ(proxies[1].order, "a1");
}

TEST_F(CustomProxiesDaoTest, SetsReplacesAndRenamesDialerLinks)
{
    for (std::int64_t id : {1, 2, 3})
        CustomProxiesDao::addProxy(*connection, proxy(id), std::nullopt);
    ProxyDialersDao::setDialer(*connection, 1, 1, "A");
    ProxyDialersDao::setDialer(*connection, 1, 1, "B");
    ProxyDialersDao::setDialer(*connection, 1, 2, "A");
    EXPECT_EQ(linksOf(1), (DialerTargets{{1, "B"}, {2, "A"}}));
    ProxyDialersDao::setDialer(*connection, 1, 2, std::nullopt);
    EXPECT_EQ(linksOf(1), (DialerTargets{{1, "B"}}));

    ProxyDialersDao::replaceProfileDialers(*connection, 2, {{2, "A"}, {3, "Ab"}});
    ProxyDialersDao::replaceProfileDialers(*connection, 1, {{3, "A"}});
    EXPECT_EQ(linksOf(1), (DialerTargets{{3, "A"}}));

    EXPECT_EQ(ProxyDialersDao::renameTarget(*connection, 2, "X", "A"), 1);
    EXPECT_EQ(linksOf(2), (DialerTargets{{2, "X"}, {3, "Ab"}}));
    EXPECT_EQ(linksOf(1), (DialerTargets{{3, "A"}}));

    // A link to a proxy that does not exist is refused.
    EXPECT_THROW(ProxyDialersDao::setDialer(*connection, 1, 99, "A"), DatabaseException);
}

TEST_F(CustomProxiesDaoTest, FindsTheProfilesWhoseLinksUseGivenTargets)
{
    for (std::int64_t id : {1, 2, 3})
        CustomProxiesDao::addProxy(*connection, proxy(id), std::nullopt);
    ProxyDialersDao::replaceProfileDialers(*connection, 1, {{1, "A"}, {2, "A"}, {3, "B"}});
    ProxyDialersDao::replaceProfileDialers(*connection, 2, {{1, "C"}});

    EXPECT_TRUE(ProxyDialersDao::profilesByTargets({}).read(*connection).empty());
    EXPECT_EQ(ProxyDialersDao::profilesByTargets({"A", "B"}).read(*connection),
              (ProfileNames{{1, {"A", "B"}}}));

    ProxyDialersDao::replaceAllRows(*connection, {{2, 1, "Z"}});
    EXPECT_TRUE(linksOf(1).empty());
    ProxyDialersDao::insertAllRows(*connection, {{1, 1, "Y"}});
    EXPECT_EQ(linksOf(1), (DialerTargets{{1, "Y"}}));
    EXPECT_EQ(linksOf(2), (DialerTargets{{1, "Z"}}));
}

} // namespace
} // namespace database
