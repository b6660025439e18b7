/*
 * Checks the two choices the rule editor offers: the rule types with their descriptions, and the
 * possible targets in their sections. The targets are built from the profile's groups, the proxies
 * those groups list and the stored proxies, and the cases cover names that collide, proxies no
 * group uses and a profile that has not loaded.
 */
#include "app/views/profiles/custom/rule_editor_choices.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/providers/custom_profile_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace views::profiles {
namespace {

using models::RuleAction;
using Choices = std::vector<RuleTargetChoice>;

const l10n::AppLocalizations& english()
{
    // Static, so that the returned reference stays valid after the call and the messages are
    // loaded once.
    static const auto words = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    return *words;
}

TEST(RuleEditorChoices, TheTypesAreAllButSubRuleEachWithItsDescription)
{
    const std::vector<RuleAction>& types = customRuleTypes();
    EXPECT_EQ(types.size(), 36u);
    EXPECT_EQ(std::ranges::find(types, RuleAction::SubRule), types.end());
    EXPECT_EQ(types.front(), RuleAction::Domain);
    EXPECT_EQ(types.back(), RuleAction::Match);
    // SubRule has a description even though it is not among the types offered, so a rule that
    // already has this type can still be described.
    const std::pair<RuleAction, const char*> described[] = {
        {RuleAction::Domain, "Match the full domain"},
        {RuleAction::IpCidr6, "Match an IP address range; IP-CIDR6 is just an alias"},
        {RuleAction::Dscp, "Match the DSCP mark (tproxy UDP inbound only)"},
        {RuleAction::SubRule, "Match into a sub-rule; mind the parentheses"},
        {RuleAction::Match, "Match all requests, no conditions needed"},
    };
    for (const auto& [action, text] : described)
        EXPECT_EQ(ruleActionDescription(action, english()), text);
    for (const RuleAction action : types)
        EXPECT_FALSE(ruleActionDescription(action, english()).empty());
}

TEST(RuleEditorChoices, AGroupNamedLikeAPolicyTakesItsPlaceAndListedProxiesFollow)
{
    models::CustomProfileData data;
    // The first group bears the name of a built-in policy and lists hk. Nothing lists jp, although
    // it is in the profile's proxies too.
    data.proxyGroups = {providers_test::proxyGroup(1, "DIRECT", {"hk"}),
                        providers_test::proxyGroup(2, "Auto", {"DIRECT"})};
    data.proxyGroups[1].type = models::GroupType::URLTest;
    data.proxies.insert("hk");
    data.proxies.insert("jp");
    const std::vector<models::CustomProxy> stored{
        models::CustomProxy::create({{"name", "jp"}, {"type", "vmess"}}, 1),
        models::CustomProxy::create({{"name", "hk"}, {"type", "ss"}}, 2)};

    const std::vector<RuleTargetSection> sections = ruleTargetSections(data, stored, english());
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].title, "Basic strategies");
    // There are seven policies; DIRECT is missing because the group of that name now answers to
    // it, which leaves six.
    EXPECT_EQ(sections[0].choices, (Choices{{"REJECT", {}},
                                            {"REJECT-DROP", {}},
                                            {"PASS", {}},
                                            {"PASS-RULE", {}},
                                            {"COMPATIBLE", {}},
                                            {"GLOBAL", {}}}));
    EXPECT_EQ(sections[1].title, "Rule target");
    EXPECT_EQ(sections[1].choices, (Choices{{"DIRECT", "Selector"}, {"Auto", "URLTest"}}));
    EXPECT_EQ(sections[2].title, "Local proxies");
    // The type "ss" comes from the stored proxy, found by its name.
    EXPECT_EQ(sections[2].choices, (Choices{{"hk", "ss"}})) << "only a proxy some group lists";

    // Without profile data the sections remain, but no group can take a name, so all seven
    // policies are back and the other two lists are empty.
    const std::vector<RuleTargetSection> loading =
        ruleTargetSections(std::nullopt, stored, english());
    EXPECT_EQ(loading[0].choices.size(), 7u);
    EXPECT_TRUE(loading[1].choices.empty());
    EXPECT_TRUE(loading[2].choices.empty());
}

} // namespace
} // namespace views::profiles
