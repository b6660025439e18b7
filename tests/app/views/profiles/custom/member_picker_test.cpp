/*
 * Drives the picker's model without a view: it is built from localized messages, the edited host
 * and the sources of possible members. tick toggles one candidate and returns the updated host as
 * a variant, which the group tests unwrap as a ProxyGroup. categories lists what is on offer for a
 * search query, and offersSearch tells whether there are enough candidates to search. What the
 * host held at opening decides what is left out, while later ticks do not shrink the list.
 */
#include "app/views/profiles/custom/member_picker.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace views::profiles {
namespace {

using models::MemberKind;
using models::ProxyGroup;
using Names = std::vector<std::string>;

l10n::AppLocalizations english()
{
    return *test_support::loadMessages(l10n::Locale{"en", {}, {}});
}

ProxyGroup group(std::string name, Names proxies)
{
    ProxyGroup made;
    made.name = std::move(name);
    made.proxies = std::move(proxies);
    return made;
}

// Shared candidates. Self carries the name of the group under edit, so the tests can see it being
// left out, and Auto gets a type that shows up as its subtitle.
MemberSources sources()
{
    MemberSources made;
    made.localProxies = {{"A", "ss"}, {"hk1", "trojan"}};
    made.profileGroups = {group("Auto", {}), group("Self", {})};
    made.profileGroups[0].type = models::GroupType::URLTest;
    made.providers = {{"Sub", "URL"}};
    made.presets = {{"Hong Kong", "hk`港"}, {"Any", ""}};
    return made;
}

// Gathers the candidate titles of a category in display order. A missing category and one without
// candidates both give an empty list.
std::vector<std::string> titlesIn(const std::vector<MemberCategory>& categories,
                                  const std::string& title)
{
    std::vector<std::string> titles;
    for (const MemberCategory& category : categories)
        if (category.title == title)
            for (const MemberCandidate& candidate : category.candidates)
                titles.push_back(candidate.title);
    return titles;
}

TEST(MemberPicker, TicksAddInTickOrderAndUntickingRemovesExactlyThat)
{
    MemberPicker picker(english(), group("Self", {"A"}), sources());
    (void)picker.tick({MemberKind::Proxy, "DIRECT"});
    // The picker keeps its state between calls, so this result also contains the DIRECT ticked
    // just before, after the A that was already there.
    const auto both = std::get<ProxyGroup>(picker.tick({MemberKind::Proxy, "hk1"}));
    EXPECT_EQ(both.proxies, (Names{"A", "DIRECT", "hk1"}));
    EXPECT_TRUE(picker.isTicked({MemberKind::Proxy, "DIRECT"}));
    EXPECT_EQ(std::get<ProxyGroup>(picker.tick({MemberKind::Proxy, "DIRECT"})).proxies,
              (Names{"A", "hk1"}));

    EXPECT_EQ(std::get<ProxyGroup>(picker.tick({MemberKind::AllProxies, "*"})).includeAllProxies,
              true);
    const auto restored = std::get<ProxyGroup>(picker.tick({MemberKind::AllProxies, "*"}));
    EXPECT_FALSE(restored.includeAllProxies) << "absent again, as when the picker opened";
}

TEST(MemberPicker, NamesPresentAtOpeningAndTheGroupItselfAreNeverOffered)
{
    MemberPicker picker(english(), group("Self", {"A", "REJECT"}), sources());
    const auto categories = picker.categories({});
    EXPECT_EQ(titlesIn(categories, "Local proxies"), Names{"hk1"});
    EXPECT_EQ(titlesIn(categories, "Proxy group"), Names{"Auto"});
    // REJECT is a member already and drops out of the strategies, just as A drops out of the local
    // proxies.
    EXPECT_EQ(titlesIn(categories, "Basic strategies"),
              (Names{"DIRECT", "REJECT-DROP", "PASS", "PASS-RULE", "COMPATIBLE"}));
    // Indexing relies on the proxy groups being the fourth category, with Auto as its first
    // candidate.
    EXPECT_EQ(categories[3].candidates[0].subtitle, "url-test");

    (void)picker.tick({MemberKind::Proxy, "hk1"});
    EXPECT_EQ(titlesIn(picker.categories({}), "Local proxies"), Names{"hk1"})
        << "a tick made while open stays listed";
}

TEST(MemberPicker, OffersOnlyPresetsNotAlreadyFullyPresent)
{
    ProxyGroup partial = group("Self", {});
    partial.filter = "hk";
    MemberPicker picker(english(), partial, sources());
    // The group has hk but lacks the second pattern of Hong Kong, so that preset is still offered.
    EXPECT_EQ(titlesIn(picker.categories({}), "Filters"), (Names{"Hong Kong", "Any"}));
    EXPECT_EQ(std::get<ProxyGroup>(picker.tick({MemberKind::Filter, "hk`港"})).filter, "hk`港")
        << "only the missing pattern is added";

    ProxyGroup full = group("Self", {});
    // The patterns stand in the opposite order to the preset's. Presence is judged pattern by
    // pattern, so Hong Kong counts as fully present and is not offered.
    full.excludeFilter = "港`hk";
    EXPECT_EQ(titlesIn(MemberPicker(english(), full, sources()).categories({}), "Exclude filter"),
              Names{"Any"});

    models::ProxyProviderOptions options;
    MemberPicker filters(english(), options, sources().presets);
    const auto offered = filters.categories({});
    // Provider options have no proxies or groups to pick, which leaves the two pattern categories,
    // each fed from the same presets.
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].title, "Filters");
    EXPECT_EQ(offered[1].title, "Exclude filter");
}

TEST(MemberPicker, SearchIsOfferedFromTenCandidates)
{
    MemberSources nine = sources();
    // Emptying the other sources leaves strategies and groups as the whole count, so adding one
    // group crosses the threshold exactly.
    nine.localProxies = {};
    nine.providers = {};
    nine.presets = {};
    // Six strategies and three groups besides the edited one: nine candidates.
    nine.profileGroups.push_back(group("C1", {}));
    nine.profileGroups.push_back(group("C2", {}));
    EXPECT_FALSE(MemberPicker(english(), group("Self", {}), nine).offersSearch({}));
    nine.profileGroups.push_back(group("C3", {}));
    const MemberPicker ten(english(), group("Self", {}), nine);
    EXPECT_TRUE(ten.offersSearch({}));

    EXPECT_EQ(titlesIn(ten.categories(common::SearchQuery("c2")), "Proxy group"), Names{"C2"});
    EXPECT_TRUE(ten.categories(common::SearchQuery("nothing")).empty());
    // With DIRECT present, ten candidates fall to nine: five strategies and four groups. The
    // running query keeps the search on offer, so it cannot vanish while in use.
    EXPECT_TRUE(MemberPicker(english(), group("Self", {"DIRECT"}), nine)
                    .offersSearch(common::SearchQuery("x")));
}

} // namespace
} // namespace views::profiles
