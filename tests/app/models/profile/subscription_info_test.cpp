/*
 * Reads subscription figures from three sources: a header of key=value parts, the profile's own
 * JSON, and the core's JSON with capitalised keys. The header reader is lenient and skips what it
 * cannot read, while the JSON reader throws on a wrong type. Both truncate fractions toward zero
 * and clamp oversized numbers to the 64-bit limits. Expected values list upload, download, total
 * and expire in that order.
 */
#include "app/models/common/subscription_info.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

using models::SubscriptionInfo;
using records::Json;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(SubscriptionInfo, ReadsHeaderForms)
{
    struct Case {
        const char* name;
        std::optional<std::string> header;
        SubscriptionInfo expected;
    };
    // Skipped parts leave their figure at 0. Decimal numbers too large for 64 bits are clamped,
    // but an oversized hexadecimal one is skipped, so the two paths must stay apart. 1e400 is past
    // the largest double, about 1.8e308, and clamps to the maximum, while 1e-400 is below the
    // smallest and reads as 0.
    const Case cases[] = {
        {"absent header", std::nullopt, {0, 0, 0, 0}},
        {"keys trimmed and lower-cased", "Upload = 10; DOWNLOAD=20", {10, 20, 0, 0}},
        {"float truncated", "total=1.5e9", {0, 0, 1500000000, 0}},
        {"not numbers skipped", "total=abc; expire=", {0, 0, 0, 0}},
        {"later key wins", "download=5; download=7", {0, 7, 0, 0}},
        {"second equals sign skipped", "upload=1=2", {0, 0, 0, 0}},
        {"NaN skipped", "expire=NaN", {0, 0, 0, 0}},
        {"infinity skipped", "expire=inf", {0, 0, 0, 0}},
        {"hexadecimal", "total=0x10", {0, 0, 16, 0}},
        {"signed", "upload=-3; download=+4", {-3, 4, 0, 0}},
        {"part without equals skipped", "junk; upload=1;;", {1, 0, 0, 0}},
        {"unknown keys ignored", "quota=5; upload=2", {2, 0, 0, 0}},
        {"negative float truncated toward zero", "expire=-1.9", {0, 0, 0, -1}},
        {"integer beyond 64 bits clamped", "expire=99999999999999999999", {0, 0, 0, kMax}},
        {"negative beyond 64 bits clamped", "expire=-99999999999999999999", {0, 0, 0, kMin}},
        {"float beyond double clamped", "total=1e400", {0, 0, kMax, 0}},
        {"float below double resolution", "total=1e-400", {0, 0, 0, 0}},
        {"most negative integer exact", "upload=-9223372036854775808", {kMin, 0, 0, 0}},
        {"hexadecimal beyond 64 bits skipped", "total=0x1FFFFFFFFFFFFFFFF", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SubscriptionInfo::fromHeader(c.header), c.expected);
    }
}

TEST(SubscriptionInfo, ReadsJsonFiguresAndClampsOversizedOnes)
{
    // Null reads as 0, just like a missing figure, and 1.9 is cut to 1.
    EXPECT_EQ(SubscriptionInfo::fromJson(Json::parse(R"({"upload":1.9,"download":null})")),
              (SubscriptionInfo{1, 0, 0, 0}));
    EXPECT_EQ(SubscriptionInfo::fromJson(Json::parse(R"({"expire":1e30,"total":-1e30})")),
              (SubscriptionInfo{0, 0, kMin, kMax}));
    // This is 2^64 - 1, which fits an unsigned 64-bit integer but not a signed one. A plain cast
    // would give -1; the reader must clamp.
    EXPECT_EQ(SubscriptionInfo::fromJson(Json::parse(R"({"total":18446744073709551615})")),
              (SubscriptionInfo{0, 0, kMax, 0}));
    // A number in quotes is refused here, although the header form reads its numbers from text.
    EXPECT_THROW((void)SubscriptionInfo::fromJson(Json::parse(R"({"total":"1"})")),
                 records::JsonTypeError);
    const SubscriptionInfo info{1, 2, 3, 4};
    EXPECT_EQ(SubscriptionInfo::fromJson(info.toJson()), info);
    EXPECT_EQ(info.toString(), "SubscriptionInfo(upload: 1, download: 2, total: 3, expire: 4)");
}

TEST(SubscriptionInfo, ReadsTheCoresCapitalisedKeys)
{
    EXPECT_EQ(SubscriptionInfo::fromCoreJson(std::nullopt), std::nullopt);
    // The lower-case upload of 9 must not replace the capitalised 1.
    EXPECT_EQ(SubscriptionInfo::fromCoreJson(
                  Json::parse(R"({"Upload":1,"Download":2,"Total":3,"Expire":4,"upload":9})")),
              (SubscriptionInfo{1, 2, 3, 4}));
}

} // namespace
