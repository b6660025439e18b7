/*
 * Tests the check for typed CIDRs, their parsing into address ranges, and the subtraction of
 * excluded ranges from included ones. Ranges are inclusive at both ends, and IPv4 and IPv6 are
 * worked out separately.
 */
#include "app/common/cidr_ranges.h"

#include <gtest/gtest.h>

namespace common {
namespace {

using Cidrs = std::vector<std::string>;

TEST(CidrRanges, ValidatesTypedCidrsStrictly)
{
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"10.0.0.1/8", true},    {"0.0.0.0/0", true},    {"10.0.0.01/8", false},
        {"10.0.0.256/8", false}, {"10.0.0.1/33", false}, {"10.0.0.1/08", false},
        {"10.0.0.1", false},     {"10.0.1/8", false},    {"fe80::1%3/64", false},
        {"::1/128", true},       {" ::1/128", false},    {"::1/129", false},
        {"2001:db8::/32", true}, {"2001:db8::/", false}, {"1.2.3.4/-1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isValidCidr(c.text), c.valid);
    }
}

TEST(CidrRanges, ParsingClearsHostBits)
{
    const auto parsed = parseCidr("192.168.1.77/24");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->width, 32);
    // The last byte, 77, is cleared for the start and filled to 255 for the end.
    EXPECT_EQ(parsed->range, (AddressRange{0xc0a80100, 0xc0a801ff}));

    // Unlike the strict check, parsing accepts spaces around the text.
    const auto whole = parseCidr(" ::/0 ");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->width, 128);
    EXPECT_EQ(whole->range, (AddressRange{0, ~AddressValue(0)}));

    EXPECT_FALSE(parseCidr("10.0.0.0"));
    EXPECT_FALSE(parseCidr("10.0.0.0/33"));
    EXPECT_FALSE(parseCidr("nonsense/8"));
}

TEST(CidrRanges, ExcludesRangesIntoTheFewestCidrs)
{
    struct Case {
        const char* name;
        Cidrs included;
        Cidrs excluded;
        Cidrs expected;
    };
    // Where no IPv6 range is included, the whole of IPv6 is taken, hence the "::/0" in several
    // results; excluding it leaves nothing. At the top of the IPv6 space, the address after the
    // excluded range would not fit in 128 bits. There ff00 to ffef remains, split into blocks of
    // 128, 64, 32 and 16 addresses.
    const Case cases[] = {
        {"private range out of everything",
         {"0.0.0.0/0"},
         {"10.0.0.0/8"},
         {"0.0.0.0/5", "8.0.0.0/7", "11.0.0.0/8", "12.0.0.0/6", "16.0.0.0/4", "32.0.0.0/3",
          "64.0.0.0/2", "128.0.0.0/1", "::/0"}},
        {"adjacent halves merge", {"10.0.0.128/25", "10.0.0.0/25"}, {}, {"10.0.0.0/24", "::/0"}},
        {"a covering exclusion removes the family", {"10.0.0.0/24"}, {"10.0.0.0/8", "::/0"}, {}},
        {"unparsable entries are ignored",
         {"10.0.0.0/24", "garbage", "10.0.1.0"},
         {"also garbage"},
         {"10.0.0.0/24", "::/0"}},
        {"exclusion reaching the top of the IPv6 space",
         {"0.0.0.0/0", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ff00/120"},
         {"0.0.0.0/0", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fff0/124"},
         {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ff00/121",
          "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ff80/122",
          "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffc0/123",
          "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffe0/124"}},
        {"upper half of the IPv6 space",
         {"0.0.0.0/0", "::/0"},
         {"0.0.0.0/0", "::/1"},
         {"8000::/1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(excludeCidrs(c.included, c.excluded), c.expected);
    }
}

} // namespace
} // namespace common
