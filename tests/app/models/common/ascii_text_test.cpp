#include "app/models/common/ascii_case.h"
#include "app/models/common/trimmed_text.h"

#include <gtest/gtest.h>

namespace models {
namespace {

// Keywords, schemes and locale tags change case; the bytes of UTF-8 text come through untouched.
TEST(AsciiText, ChangesOnlyAsciiLetters)
{
    EXPECT_EQ(lowerAscii("HTTPS://Ex.AMPLE"), "https://ex.ample");
    EXPECT_EQ(upperAscii("domain-suffix,ä"), "DOMAIN-SUFFIX,ä");
    EXPECT_EQ(lowerAscii("ÄÖ\xC3\x9C"), "ÄÖ\xC3\x9C");
    EXPECT_EQ(upperAscii(""), "");
}

TEST(AsciiText, TrimsTheSixBlanksAtBothEndsOnly)
{
    const struct {
        std::string_view text;
        std::string_view trimmed;
    } cases[] = {
        {"", ""},
        {" \t\n\v\f\r", ""},
        {"\t a b \r\n", "a b"},
        {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},
        {"x", "x"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(trimmedView(each.text), each.trimmed) << each.text;
        EXPECT_EQ(trimmed(each.text), std::string(each.trimmed)) << each.text;
    }
}

} // namespace
} // namespace models
