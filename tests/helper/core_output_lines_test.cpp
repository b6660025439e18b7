#include "helper/src/service/hub/core_output_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace helper {
namespace {

std::vector<std::string> split(const std::vector<std::string>& chunks)
{
    std::vector<std::string> lines;
    CoreOutputLines splitter([&](std::string line) { lines.push_back(std::move(line)); });
    for (const auto& chunk : chunks)
        splitter.feed(chunk);
    splitter.finish();
    return lines;
}

TEST(CoreOutputLines, SplitsAtLineFeedsAcrossChunks)
{
    EXPECT_EQ(split({"a\r\n\n", "b\rc\n", "par", "tial"}),
              (std::vector<std::string>{"a", "", "b\rc", "partial"}));
    EXPECT_EQ(split({"only\r", "\n"}), (std::vector<std::string>{"only"}));
    EXPECT_EQ(split({}), std::vector<std::string>{});
}

TEST(CoreOutputLines, ReplacesInvalidUtf8AndKeepsGoing)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;
    };
    const Case cases[] = {
        {"valid multibyte", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80",
         "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},
        {"lone continuation",
         "a\x80"
         "b",
         "a\xef\xbf\xbd"
         "b"},
        {"truncated sequence",
         "\xe2\x82"
         "x",
         "\xef\xbf\xbd"
         "x"},
        {"overlong", "\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"surrogate", "\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeUtf8Lossy(c.bytes), c.expected);
    }
    EXPECT_EQ(split({"bad \xff\n", "after\n"}),
              (std::vector<std::string>{"bad \xef\xbf\xbd", "after"}));
}

TEST(CoreOutputLines, WritesStatusCodesInHexadecimal)
{
    EXPECT_EQ(exitCodeText(0), "exit code: 0");
    EXPECT_EQ(exitCodeText(2147483647u), "exit code: 2147483647");
    EXPECT_EQ(exitCodeText(3221225477u), "exit code: 0xc0000005");
}

} // namespace
} // namespace helper
