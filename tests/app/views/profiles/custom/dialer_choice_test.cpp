/*
 * Checks which dialers a proxy may be given and how a choice reaches the database. The constructor
 * seeds groups, proxies and one link, then waits until the profile snapshot and the feed of custom
 * proxies both hold them, since the choices are computed from the two together.
 */
#include "app/views/profiles/custom/dialer_choice.h"

#include "app/database/stores/proxy_dialers.h"
#include "app/database/stores/proxy_dialers_dao.h"
#include "app/providers/profile_lists_provider.h"
#include "tests/app/views/profiles/custom/custom_editor_fixture.h"

#include <algorithm>

namespace views::profiles {
namespace {

using custom_editor_test::kProfile;
using custom_editor_test::proxyGroup;
using test_support::processUntil;
using Names = std::vector<std::string>;

Names namesOf(const std::vector<NamedChoice>& choices)
{
    Names names;
    for (const NamedChoice& choice : choices)
        names.push_back(choice.name);
    return names;
}

// G1 lists A and B, G2 lists C; D is stored but listed nowhere; B dials through G1.
class DialerChoiceTest : public custom_editor_test::CustomEditorFixture {
protected:
    DialerChoiceTest()
    {
        seed({proxyGroup(1, "G1", {"A", "B"}), proxyGroup(2, "G2", {"C"})},
             {{21, "A"}, {22, "B"}, {23, "C"}, {24, "D"}});
        write([](database::Connection& c) {
            database::ProxyDialersDao::setDialer(c, kProfile, 22, "G1");
        });
        // The link goes straight into the database, so the snapshot takes it up only later; data()
        // could lack it without this wait.
        settle([](const models::CustomProfileData& data) {
            return data.dialers.find("B") != nullptr;
        });
        processUntil([&] { return feeds.customProxies().currentOrEmpty().size() == 4; });
    }
    models::CustomProfileData data()
    {
        // Dereferenced unchecked, as the constructor has already waited for the snapshot.
        return *container.read(providers::customProfileDataProvider(kProfile));
    }
    // The index counts the listed proxies only: 0 is A, 1 is B and 2 is C. The last argument maps
    // a proxy's id to its dialer.
    DialerChoices choicesFor(std::size_t row)
    {
        const auto stored = feeds.customProxies().currentOrEmpty();
        return dialerChoicesFor(dialerRows(stored, data())[row], stored, data(), {{22, "G1"}});
    }
    std::vector<models::ProxyDialer> storedLinks()
    {
        auto links = query(database::ProxyDialersDao::byProfileId(kProfile));
        std::ranges::sort(links, {}, &models::ProxyDialer::proxyId);
        return links;
    }
};

TEST_F(DialerChoiceTest, AProxyIsNeverOfferedItselfNorWhatLeadsBackToIt)
{
    std::vector<std::string> rows;
    for (const auto& proxy : dialerRows(feeds.customProxies().currentOrEmpty(), data()))
        rows.push_back(proxy.name());
    EXPECT_EQ(rows, (Names{"A", "B", "C"})) << "D is listed by no group";

    // G1 is missing from the groups because it lists A itself.
    const DialerChoices a = choicesFor(0);
    EXPECT_EQ(namesOf(a.localProxies), Names{"C"}) << "B's chain runs through G1 back to A";
    EXPECT_EQ(namesOf(a.groups), Names{"G2"});
    EXPECT_EQ(a.localProxies[0].subtitle, "ss");
    EXPECT_EQ(a.groups[0].subtitle, "select");
    EXPECT_EQ(a.current, "");

    // G1 lists B, so it is not offered, yet it is still reported as the current dialer.
    const DialerChoices b = choicesFor(1);
    EXPECT_EQ(namesOf(b.localProxies), (Names{"A", "C"}));
    EXPECT_EQ(namesOf(b.groups), Names{"G2"});
    EXPECT_EQ(b.current, "G1");
}

TEST_F(DialerChoiceTest, ChoosingStoresTheLinkAndNoneStoresNothing)
{
    const auto store = container.read(providers::proxyDialersStoreProvider(kProfile));
    processUntil([&] { return store->state().current().has_value(); });
    // Proxy 23 has no link, so the empty name adds none: the two rows are the new link of 21 and
    // the seeded one of 22.
    chooseDialer(*store, 21, "C");
    chooseDialer(*store, 23, "");
    processUntil([&] { return storedLinks().size() == 2; });
    EXPECT_EQ(storedLinks(),
              (std::vector<models::ProxyDialer>{{kProfile, 21, "C"}, {kProfile, 22, "G1"}}));
    // For a proxy that has a link, the empty name removes it.
    chooseDialer(*store, 21, "");
    processUntil([&] { return storedLinks().size() == 1; });
    EXPECT_EQ(storedLinks()[0].proxyId, 22);
}

} // namespace
} // namespace views::profiles
