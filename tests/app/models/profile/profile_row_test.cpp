/*
 * Turns profiles into flat rows with toRow and back with fromRow, pinning what the trip loses and
 * how bad columns are treated. The tests start from Profile::create, and the damage tests then
 * overwrite columns of a good row. A damaged JSON column falls back to its default and logs a
 * warning, which the fixture collects, while an unknown enumeration name makes the whole read
 * throw.
 */
#include "app/models/profile/profile_row.h"
#include "app/models/record/damage_log.h"
#include "tests/app/models/profile/fixed_time_zone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using models::Profile;
using models::ProfileRow;

class ProfileRowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The sink keeps a pointer to this fixture and copies the message, since a string_view
        // need not outlive the call. Severity is ignored, so a message of any level counts in the
        // size checks below.
        records::setLogSink([this](records::LogSeverity, std::string_view message) {
            m_warnings.emplace_back(message);
        });
    }
    // GoogleTest builds a new fixture per test, so a sink left in place would write into a
    // destroyed vector.
    void TearDown() override { records::setLogSink({}); }

    std::vector<std::string> m_warnings;
};

TEST_F(ProfileRowTest, WritesEveryColumn)
{
    Profile profile = Profile::create(9, "Home", "https://example.com");
    profile.order = 3;
    // The .999 s fraction tells truncation from rounding: the column must hold 1714525387, not
    // 1714525388.
    profile.lastUpdateDate = models::DateTime{1714525387999000000, 480};
    profile.selectedMap.set("G", "P");
    const ProfileRow row = models::toRow(profile);
    EXPECT_EQ(row.type, "url");
    EXPECT_EQ(row.extendType, "standard");
    EXPECT_EQ(row.ageSecretKey, std::nullopt);
    EXPECT_EQ(row.autoUpdateDurationMillis, 86400000);
    EXPECT_EQ(row.lastUpdateDate, 1714525387);
    EXPECT_EQ(row.selectedMap, R"({"G":"P"})");
    EXPECT_EQ(row.unfoldSet, "[]");
    EXPECT_EQ(row.subscriptionInfo, std::nullopt);
    EXPECT_EQ(row.overrides, std::nullopt);
    EXPECT_EQ(row.order, 3);
    // The second argument replaces the profile's own order of 3.
    EXPECT_EQ(models::toRow(profile, 11).order, 11);
}

TEST_F(ProfileRowTest, ReadsBackAllButSubSecondDatesAndSubMillisecondDurations)
{
    Profile profile = Profile::create(9, "Home", "https://example.com");
    profile.ageSecretKey = "AGE-SECRET-KEY-1";
    profile.lastUpdateDate = models::DateTime{1714525387000000000, 480};
    // This is 90,000.5 ms. The column counts whole milliseconds, so the last 500 microseconds are
    // lost, and the expected profile is trimmed to match before the full comparison.
    profile.autoUpdateDuration = std::chrono::microseconds(90'000'500);
    profile.subscriptionInfo = models::SubscriptionInfo{1, 2, 3, 4};
    profile.unfoldSet.insert("G");
    profile.overrides.dnsOverrideKeys.insert(models::DnsOverrideKey::Enable);
    const Profile read = models::fromRow(models::toRow(profile));
    EXPECT_EQ(read.autoUpdateDuration, std::chrono::milliseconds(90'000));
    profile.autoUpdateDuration = std::chrono::milliseconds(90'000);
    EXPECT_EQ(read, profile);
    EXPECT_TRUE(m_warnings.empty());
}

TEST_F(ProfileRowTest, DamagedJsonColumnsTakeTheirDefaultsWithOneWarningEach)
{
    ProfileRow row = models::toRow(Profile::create(9, "Home"));
    row.selectedMap = R"({"a":1})";
    row.unfoldSet = "not json";
    row.subscriptionInfo = R"({"upload":"many"})";
    // Two faults share this column, an unknown key name and a tun of the wrong type, yet one
    // warning is expected, and it names tun.
    row.overrides = R"({"dns-override-keys":["enable","no-such-key"],"tun":5})";
    const Profile read = models::fromRow(row);
    EXPECT_TRUE(read.selectedMap.empty());
    EXPECT_TRUE(read.unfoldSet.empty());
    EXPECT_EQ(read.subscriptionInfo, std::nullopt);
    ASSERT_EQ(m_warnings.size(), 4u);
    // Warnings follow the order in which the columns are read, not the order in which they were
    // damaged above. rfind from position 0 tests for a prefix, leaving the rest of the message
    // free.
    EXPECT_EQ(m_warnings[0].rfind("Discarded damaged subscription info", 0), 0u);
    EXPECT_EQ(m_warnings[1].rfind("Discarded damaged string map", 0), 0u);
    EXPECT_EQ(m_warnings[2].rfind("Discarded damaged string set", 0), 0u);
    EXPECT_EQ(m_warnings[3].rfind("Discarded damaged profile overrides values tun", 0), 0u)
        << m_warnings[3];
}

TEST_F(ProfileRowTest, AStoredTextSetKeepsFirstPlacesAndReadsDamageAsEmpty)
{
    struct Case {
        const char* stored;
        std::vector<std::string> read;
        bool warned;
    };
    const Case cases[] = {
        {R"(["a","b","a"])", {"a", "b"}, false},
        {R"({"a":"b"})", {}, true},
        {"[1]", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // One fixture serves the whole table, so warnings of the previous case must go first.
        m_warnings.clear();
        ProfileRow row = models::toRow(Profile::create(9, "Home"));
        row.unfoldSet = c.stored;
        EXPECT_EQ(models::fromRow(row).unfoldSet.values(), c.read);
        ASSERT_EQ(m_warnings.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(
                m_warnings[0].rfind("Discarded damaged string set and restored defaults: ", 0), 0u);
        }
    }
}

TEST_F(ProfileRowTest, UnknownEnumerationNamesLeaveTheRowUnreadable)
{
    ProfileRow row = models::toRow(Profile::create(9));
    // Unlike a damaged JSON column, a bad type has no default to fall back on.
    row.type = "ftp";
    EXPECT_THROW((void)models::fromRow(row), records::ArgumentError);
}

} // namespace
