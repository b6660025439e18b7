#include "runner/command_line.h"

#include <gtest/gtest.h>

namespace runner {
namespace {

TEST(RunnerCommandLine, FindsOnlyTheWholeFlagAnywhere)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        bool clears;
    };
    const std::vector<Case> cases = {
        {"alone", {"--clear-stale-proxy"}, true},
        {"third of several", {"a", "b", "--clear-stale-proxy", "c"}, true},
        {"with a value", {"--clear-stale-proxy=1"}, false},
        {"other case", {"--Clear-Stale-Proxy"}, false},
        {"with a blank", {"--clear-stale-proxy "}, false},
        {"none", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(asksToClearStaleProxy(c.arguments), c.clears);
    }
}

TEST(RunnerCommandLine, DropsTheProgramNameAndEmptiesArgumentsThatAreNotUtf8InPlace)
{
    const char* argv[] = {"Pelaxon",      "app.pelaxon://install-config?url=x",
                          "\xff\xfe",     "",
                          "caf\xc3\xa9",  "\xc0\xaf",
                          "\xed\xa0\x80", "\xf0\x9f\x98\x80",
                          "\xe2\x82"};
    const std::vector<std::string> arguments = utf8Arguments(int(std::size(argv)), argv);
    EXPECT_EQ(arguments, (std::vector<std::string>{"app.pelaxon://install-config?url=x", "", "",
                                                   "caf\xc3\xa9", "", "", "\xf0\x9f\x98\x80", ""}));
}

} // namespace
} // namespace runner
