/*
 * Checks which texts each member kind yields from a proxy group and from a provider's options. A
 * group maps each kind to its own field or flag, while a provider has only its two filters to
 * give.
 */
#include "app/features/form/member_values.h"

#include <gtest/gtest.h>

namespace features::form {
namespace {

using models::MemberKind;
using Values = std::vector<std::string>;

TEST(MemberValues, AGroupGivesEachKindFromItsOwnField)
{
    models::ProxyGroup group;
    group.proxies = Values{"HK", "JP"};
    group.use = Values{"airport"};
    group.includeAllProviders = false;
    // Backticks separate patterns and the empty pieces at the ends are dropped, leaving HK and JP.
    group.filter = "`HK`JP`";
    group.excludeFilter = "expired";
    const struct {
        MemberKind kind;
        Values values;
    } cases[] = {
        {MemberKind::Proxy, {"HK", "JP"}},  {MemberKind::Provider, {"airport"}},
        {MemberKind::AllProxies, {}},       {MemberKind::AllProviders, {}},
        {MemberKind::Filter, {"HK", "JP"}}, {MemberKind::ExcludeFilter, {"expired"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(memberValues(group, c.kind), c.values);
    }
    // A flag has no list of its own, so it gives "*" when set and nothing when false or unset.
    group.includeAllProxies = true;
    EXPECT_EQ(memberValues(group, MemberKind::AllProxies), Values{"*"});
    EXPECT_EQ(memberValues(models::ProxyGroup{}, MemberKind::Filter), Values{});
}

TEST(MemberValues, AProviderGivesItsFilterForEveryKindButTheExcludeFilter)
{
    models::ProxyProviderOptions options;
    options.filter = "HK";
    // Separators alone give no values rather than empty ones.
    options.excludeFilter = "``";
    EXPECT_EQ(memberValues(options, MemberKind::Proxy), Values{"HK"});
    EXPECT_EQ(memberValues(options, MemberKind::AllProviders), Values{"HK"});
    EXPECT_EQ(memberValues(options, MemberKind::ExcludeFilter), Values{});
}

} // namespace
} // namespace features::form
