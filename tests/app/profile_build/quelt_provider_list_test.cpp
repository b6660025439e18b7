/*
 * Checks the two functions behind the provider list, each with a table of cases. The URL check
 * answers with a localized message, or with no value when the text is acceptable. The reorder
 * moves one entry, renumbers the list and gives back both the full new order and the providers
 * whose stored order differs, so that a caller can write just those.
 */
#include "app/profile_build/quelt_provider_list.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/ids_of.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(QueltProviderList, AcceptsOnlyRemoteHttpUrls)
{
    const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    struct Case {
        const char* name;
        const char* text;
        std::optional<std::string> message;
    };
    const std::string remoteOnly = "Only remote providers are supported";
    const Case cases[] = {
        {"https", "https://example.com/rules/cn.yaml", std::nullopt},
        {"http with spaces around", "  http://192.0.2.1:8080/ads.mrs \n", std::nullopt},
        {"upper-case scheme", "HTTPS://example.com/a", std::nullopt},
        {"empty", "", "URL cannot be empty"},
        {"blank", "   ", "URL cannot be empty"},
        {"a local file", "file:///etc/rules.yaml", remoteOnly},
        {"no scheme", "example.com/rules.yaml", remoteOnly},
        {"no host", "https:///rules.yaml", remoteOnly},
        {"another scheme", "ftp://example.com/rules.yaml", remoteOnly},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(profile_build::validateProviderUrl(*messages, row.text), row.message);
    }
}

std::vector<models::QueltProvider> providers(std::vector<std::optional<std::int64_t>> orders)
{
    std::vector<models::QueltProvider> list;
    for (std::size_t index = 0; index < orders.size(); ++index)
        list.push_back(
            {std::int64_t(index + 1), "p" + std::to_string(index + 1), "", {}, {}, orders[index]});
    return list;
}

using test_support::idsOf;

TEST(QueltProviderList, ReorderingWritesOnlyTheProvidersWhoseOrderChanged)
{
    struct Case {
        const char* name;
        std::vector<std::optional<std::int64_t>> orders;
        std::size_t from;
        // An index into the list with the moved entry already taken out: moving index 0 of ids 1,
        // 2, 3, 4 to 2 first leaves 2, 3, 4 and then gives 2, 3, 1, 4.
        std::size_t to;
        std::vector<std::int64_t> ordered;
        std::vector<std::int64_t> changed;
    };
    const Case cases[] = {
        {"down, counted after the removal", {0, 1, 2, 3}, 0, 2, {2, 3, 1, 4}, {2, 3, 1}},
        {"up", {0, 1, 2, 3}, 3, 1, {1, 4, 2, 3}, {4, 2, 3}},
        {"in place", {0, 1, 2}, 1, 1, {1, 2, 3}, {}},
        {"unset orders are written too", {std::nullopt, 1, 5}, 1, 1, {1, 2, 3}, {1, 3}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const profile_build::ProviderReorder result =
            profile_build::reorderProviders(providers(row.orders), row.from, row.to);
        EXPECT_EQ(idsOf(result.ordered), row.ordered);
        // In the last case nothing moves, but unset, 1 and 5 become 0, 1 and 2. Ids 1 and 3
        // therefore count as changed, while id 2 already had its position.
        EXPECT_EQ(idsOf(result.changed), row.changed);
        // Orders end up dense from 0, whatever gaps or unset values the input had.
        for (std::size_t index = 0; index < result.ordered.size(); ++index)
            EXPECT_EQ(result.ordered[index].order, std::int64_t(index));
    }
    EXPECT_THROW((void)profile_build::reorderProviders(providers({0, 1}), 2, 0), std::out_of_range);
    // With one of two entries taken out the highest target is 1, so a target equal to the list's
    // size is refused.
    EXPECT_THROW((void)profile_build::reorderProviders(providers({0, 1}), 0, 2), std::out_of_range);
}

} // namespace
} // namespace common
