/*
 * Checks the line of text under a profile's name in a table of cases, each building a bare profile
 * from a type and optional traffic figures. Only a URL profile with a total above 0 is expected to
 * show traffic; the other cases fall back to a word for the kind.
 */
#include "app/views/profiles/profile_item_subtitle.h"

#include "app/models/profile/profile.h"

#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

#include <limits>

namespace views::profiles {
namespace {

constexpr std::int64_t kGiB = 1024LL * 1024 * 1024;
// A server may announce any figure; the reader clamps them to this.
constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

TEST(ProfileItemSubtitle, ShowsTheUsedTrafficOfAKnownTotalElseTheKindOfProfile)
{
    using models::ProfileType;
    using models::SubscriptionInfo;
    // The first two figures are added up as used traffic and the third is the total: 1 GiB + 0.5
    // GiB of 100 GiB gives "1.5GB / 100GB". At the limit the sum exceeds 64 signed bits, yet must
    // come out as twice 8388608TB, without wrapping.
    const struct {
        const char* name;
        ProfileType type;
        std::optional<SubscriptionInfo> info;
        std::string subtitle;
    } cases[] = {
        {"url without information", ProfileType::Url, std::nullopt, "Remote"},
        {"url with a total of 0", ProfileType::Url, SubscriptionInfo{kGiB, kGiB, 0, 0}, "Remote"},
        {"url with a total", ProfileType::Url, SubscriptionInfo{kGiB, kGiB / 2, 100 * kGiB, 0},
         "1.5GB / 100GB"},
        {"url used past its total", ProfileType::Url, SubscriptionInfo{0, 3 * kGiB, 2 * kGiB, 0},
         "3GB / 2GB"},
        {"url with counts at the 64-bit limit", ProfileType::Url,
         SubscriptionInfo{kMost, kMost, kMost, 0}, "16777216TB / 8388608TB"},
        {"file", ProfileType::File, std::nullopt, "Local"},
        {"custom, even with a total", ProfileType::Custom, SubscriptionInfo{0, kGiB, 10 * kGiB, 0},
         "Custom"},
    };
    const auto words = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        models::Profile profile;
        profile.type = row.type;
        profile.subscriptionInfo = row.info;
        EXPECT_EQ(profileItemSubtitle(profile, *words), row.subtitle);
    }
}

} // namespace
} // namespace views::profiles
