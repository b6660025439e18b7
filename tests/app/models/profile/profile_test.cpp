/*
 * Exercises the profile model: creation, its JSON and text forms, and the free functions that
 * derive expiry, usage, remaining days and renamed providers. Reading is strict about required
 * fields, enumeration names and dates, but fills absent optional fields with defaults. Dates are
 * nanoseconds since 1970 plus an offset in minutes, and the expected 480 holds because the
 * included header fixes the zone at eight hours east. Several cases push 64-bit limits, where the
 * result must be empty or clamped instead of overflowing.
 */
#include "app/models/profile/disabled_rule.h"
#include "app/models/profile/profile.h"
#include "tests/app/models/profile/fixed_time_zone.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using models::DateTime;
using models::Profile;
using models::SubscriptionInfo;
using records::Json;

// One hour in nanoseconds, the unit of DateTime::nanoseconds.
constexpr std::int64_t kHour = 3'600'000'000'000;

// Holds the two fields that reading cannot do without; leaving out either one throws, as
// ReadingFailsOnMissingOrUnknownValues shows. The duration is in microseconds, so 86400000000 is
// 24 hours.
Json minimalJson()
{
    return Json::parse(R"({"id": 7, "autoUpdateDuration": 86400000000})");
}

// Returns the exception's message, or a fixed text when reading succeeds, so that an unexpected
// success shows up as a plain string mismatch in the caller.
std::string failureOf(const Json& json)
{
    try {
        (void)Profile::fromJson(json);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no failure";
}

TEST(Profile, CreateTakesItsTypeFromTheLengthOfTheUrl)
{
    EXPECT_EQ(Profile::create(1).type, models::ProfileType::File);
    EXPECT_EQ(Profile::create(1, "x", "").type, models::ProfileType::File);
    // A single space has length 1, so it makes a Url profile and is stored as it stands. The
    // choice does not trim, unlike displayLabel.
    const Profile blank = Profile::create(1, std::nullopt, " ");
    EXPECT_EQ(blank.type, models::ProfileType::Url);
    EXPECT_EQ(blank.url, " ");
    EXPECT_EQ(blank.autoUpdateDuration, std::chrono::hours(24));
    EXPECT_TRUE(blank.autoUpdate);
}

TEST(Profile, ShowsLabelElseHostElseId)
{
    struct Case {
        const char* name;
        std::string label;
        std::string url;
        std::string expected;
    };
    // The order is the trimmed label, then the host of a remote URL, then the id. A local path, a
    // file URL or a URL without a host yields no host, so 42 is shown.
    const Case cases[] = {
        {"label trimmed", " Home ", "https://example.com/sub", "Home"},
        {"blank label shows host", "   ", "https://sub.example.com/a?b=1", "sub.example.com"},
        {"ftp is remote", "", "ftp://files.example.org/x", "files.example.org"},
        {"local path shows id", " ", "/home/user/profile.yaml", "42"},
        {"other scheme shows id", "", "file:///etc/x", "42"},
        {"no host shows id", "", "https://", "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile profile = Profile::create(42, c.label, c.url);
        EXPECT_EQ(profile.displayLabel(), c.expected);
    }
    EXPECT_EQ(Profile::create(42).updatingKey(), "profile_42");
}

TEST(Profile, ReadingFailsOnMissingOrUnknownValues)
{
    struct Case {
        const char* name;
        const char* json;
        std::string expected;
    };
    // The messages are compared whole, including the list of supported values and its order. Year
    // 9999 is a well-formed date, but its nanoseconds since 1970 exceed a signed 64-bit integer,
    // whose range ends in 2262, so it gets a message of its own.
    const Case cases[] = {
        {"ftp type", R"({"id":1,"autoUpdateDuration":1,"type":"ftp"})",
         "`ftp` is not one of the supported values: file, url, custom"},
        {"unknown extend type", R"({"id":1,"autoUpdateDuration":1,"extendType":"js"})",
         "`js` is not one of the supported values: standard, script"},
        {"no date", R"({"id":1,"autoUpdateDuration":1,"lastUpdateDate":"yesterday"})",
         "Invalid date format"},
        {"date out of range",
         R"({"id":1,"autoUpdateDuration":1,"lastUpdateDate":"9999-01-01T00:00:00.000"})",
         "Time out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureOf(Json::parse(c.json)), c.expected);
    }
    // Missing required fields and a map value that is not a string are type errors; here the
    // exception type is pinned and the message is not.
    EXPECT_THROW((void)Profile::fromJson(Json::parse(R"({"id":1})")), records::JsonTypeError);
    EXPECT_THROW((void)Profile::fromJson(Json::parse(R"({"autoUpdateDuration":1})")),
                 records::JsonTypeError);
    EXPECT_THROW((void)Profile::fromJson(
                     Json::parse(R"({"id":1,"autoUpdateDuration":1,"selectedMap":{"a":1}})")),
                 records::JsonTypeError);
}

TEST(Profile, ReadingAppliesDefaultsAndCollapsesRepeatedGroups)
{
    Json json = minimalJson();
    // A fractional id is truncated, so 7.9 reads as 7 and not 8.
    json["id"] = 7.9;
    // The set keeps the first place of a repeated entry, so a, b, a becomes a, b.
    json["unfoldSet"] = Json::array({"a", "b", "a"});
    // An explicit null counts as an absent field and gives the default, true.
    json["autoUpdate"] = nullptr;
    const Profile profile = Profile::fromJson(json);
    EXPECT_EQ(profile.id, 7);
    EXPECT_EQ(profile.type, models::ProfileType::File);
    EXPECT_EQ(profile.unfoldSet.values(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(profile.autoUpdate);
    EXPECT_EQ(profile.overrides, models::ProfileOverrides());
}

TEST(Profile, JsonFormRoundTripsWithLocalDates)
{
    // This id is above 2^53 and odd, so a detour through a double would change it and fail the
    // round trip.
    Profile profile = Profile::create(1234567890123456789, "Home", "https://example.com/s");
    profile.currentGroupName = "Proxy";
    profile.ageSecretKey = "AGE-SECRET-KEY-1";
    // 2024-05-01T09:03:07.123456 in UTC+8.
    profile.lastUpdateDate = DateTime{1714525387123456000, 480};
    profile.subscriptionInfo = SubscriptionInfo{1, 2, 3, 4};
    profile.selectedMap.set("Proxy", "HK");
    profile.unfoldSet.insert("Proxy");
    profile.extendType = models::ExtendType::Script;
    profile.scriptId = 5;
    profile.order = 2;
    const Json json = profile.toJson();
    EXPECT_EQ(json["lastUpdateDate"], "2024-05-01T09:03:07.123456");
    EXPECT_EQ(json["autoUpdateDuration"], 86400000000);
    EXPECT_EQ(json["type"], "url");
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    // Pins the member order of the written object as well as its names; a field added to toJson
    // must be added here in its place.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "id", "type", "label", "currentGroupName", "url", "ageSecretKey",
                        "lastUpdateDate", "autoUpdateDuration", "subscriptionInfo", "autoUpdate",
                        "selectedMap", "unfoldSet", "extendType", "scriptId", "matchTarget",
                        "order", "overrides"}));
    // The written date carries no offset, so reading it back takes the zone of the process. In
    // another zone this comparison would fail.
    EXPECT_EQ(Profile::fromJson(json), profile);

    // With nothing below the millisecond the fraction has three digits, .000, where the date above
    // needed six, .123456.
    profile.lastUpdateDate = DateTime{1714525387000000000, 480};
    EXPECT_EQ(profile.toJson()["lastUpdateDate"], "2024-05-01T09:03:07.000");
    Json zoned = minimalJson();
    // A date with a zone mark is read as that instant: 01:03:07Z is 09:03:07 eight hours east, the
    // same 1714525387 seconds.
    zoned["lastUpdateDate"] = "2024-05-01T01:03:07Z";
    EXPECT_EQ(Profile::fromJson(zoned).lastUpdateDate->nanoseconds, 1714525387000000000);
}

TEST(Profile, TextFormHidesTheSecretKey)
{
    Profile profile = Profile::create(3, "A");
    profile.ageSecretKey = "AGE-SECRET-KEY-1XYZ";
    const std::string text = profile.toString();
    EXPECT_EQ(text.rfind("Profile(id: 3, type: file, label: A, ", 0), 0u) << text;
    // Looks for the tail of the key, so a text form that shortened the key but kept its end would
    // fail too.
    EXPECT_EQ(text.find("XYZ"), std::string::npos);
    EXPECT_NE(text.find("ageSecretKey: set"), std::string::npos);
    EXPECT_EQ(models::DisabledRule({1, 2}).toString(), "DisabledRule(profileId: 1, ruleId: 2)");
}

TEST(Profile, ExpiryExistsOnlyForPositiveRepresentableSeconds)
{
    Profile profile = Profile::create(1);
    EXPECT_EQ(models::expireDate(nullptr), std::nullopt);
    EXPECT_EQ(models::expireDate(&profile), std::nullopt);
    const std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // Zero and negative values mean no expiry. 9'000'000'000'000 seconds is a valid integer, but
    // times 10^9 it is 9e21 nanoseconds, beyond the 64-bit limit of about 9.2e18, so the range has
    // to be checked before multiplying.
    for (const std::int64_t expire :
         {std::int64_t(0), std::int64_t(-5), std::int64_t(9'000'000'000'000), kMax}) {
        SCOPED_TRACE(expire);
        profile.subscriptionInfo = SubscriptionInfo{0, 0, 0, expire};
        EXPECT_EQ(models::expireDate(&profile), std::nullopt);
    }
    profile.subscriptionInfo = SubscriptionInfo{0, 0, 0, 1714525387};
    const auto date = models::expireDate(&profile);
    ASSERT_TRUE(date);
    EXPECT_EQ(date->nanoseconds, 1714525387000000000);
    EXPECT_EQ(date->offsetMinutes, 480);
}

TEST(Profile, UsageNeedsAQuotaAndStaysWithinOne)
{
    Profile profile = Profile::create(1);
    EXPECT_EQ(models::usage(&profile), std::nullopt);
    // Traffic without a total gives no usage at all, which also keeps the division by zero out.
    profile.subscriptionInfo = SubscriptionInfo{5, 5, 0, 0};
    EXPECT_EQ(models::usage(&profile), std::nullopt);
    // Upload and download add up: 30 + 20 = 50 of 200 is a progress of 0.25.
    profile.subscriptionInfo = SubscriptionInfo{30, 20, 200, 0};
    EXPECT_EQ(models::usage(&profile), (models::ProfileUsage{0.25, 200, 50}));
    // 320 of 200 would be 1.6; progress is capped at 1.
    profile.subscriptionInfo = SubscriptionInfo{300, 20, 200, 0};
    EXPECT_EQ(models::usage(&profile)->progress, 1.0);
    const std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // The sum of two maximal figures does not fit in 64 bits, so the used amount must stop at the
    // maximum instead of wrapping to a negative number.
    profile.subscriptionInfo = SubscriptionInfo{kMax, kMax, 10, 0};
    EXPECT_EQ(models::usage(&profile), (models::ProfileUsage{1.0, 10, kMax}));
}

TEST(Profile, DaysUntilCountsWholeDaysAhead)
{
    const DateTime now{1714525387000000000, 480};
    // 36 hours is one and a half days and counts as 1, 12 hours counts as 0, and a date already
    // past gives 0 instead of a negative count.
    EXPECT_EQ(models::daysUntil(DateTime{now.nanoseconds + 36 * kHour, 480}, now), 1);
    EXPECT_EQ(models::daysUntil(DateTime{now.nanoseconds + 12 * kHour, 480}, now), 0);
    EXPECT_EQ(models::daysUntil(DateTime{now.nanoseconds - 72 * kHour, 480}, now), 0);
}

TEST(Profile, RenamedProvidersKeepTheirOrderAndTheLaterWins)
{
    models::ProfileOverrides overrides;
    models::ProxyProviderOptions first;
    first.filter = "first";
    models::ProxyProviderOptions second;
    second.filter = "second";
    overrides.proxyProviders.set("A", first);
    overrides.proxyProviders.set("B", {});
    overrides.proxyProviders.set("C", second);
    // A and C both become X. The entry stays where A stood, ahead of B, but takes the options of
    // C, so position comes from the first and value from the last.
    const auto renamed = models::renameProxyProviders(overrides, {{"A", "X"}, {"C", "X"}});
    std::vector<std::string> keys;
    for (const auto& [key, options] : renamed.proxyProviders)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"X", "B"}));
    EXPECT_EQ(renamed.proxyProviders.at("X"), second);
}

} // namespace
