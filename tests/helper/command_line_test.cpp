#include "helper/src/service/command_line.h"

#include "helper/src/service/helper_error.h"

#include <gtest/gtest.h>

namespace helper {
namespace {

TEST(CommandLine, ChoosesTheModeOrFailsWithTheConsoleText)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::optional<HelperCommand> expected;
        std::string error;
    };
    const std::string notPid = "--owner-pid is not a process ID";
    const std::string notSid = "--owner-sid is not a SID";
    const std::string usage = "install takes exactly --owner-pid <pid>";
    const Case cases[] = {
        {"no arguments",
         {},
         {},
         "the helper service was registered without an owner; reinstall it"},
        {"uninstall", {"uninstall"}, UninstallCommand{}, ""},
        {"uninstall with more", {"uninstall", "x"}, {}, "unknown helper command: uninstall"},
        {"service mode", {"--owner-sid", "S-1-5-18"}, ServiceCommand{"S-1-5-18"}, ""},
        {"owner sid alone", {"--owner-sid"}, {}, "unknown helper command: --owner-sid"},
        {"lower-case s", {"--owner-sid", "s-1-5-18"}, {}, notSid},
        {"nothing after S-1-", {"--owner-sid", "S-1-"}, {}, notSid},
        {"empty field", {"--owner-sid", "S-1-5--18"}, {}, notSid},
        {"letter in field", {"--owner-sid", "S-1-5-1a"}, {}, notSid},
        {"17 fields", {"--owner-sid", "S-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1"}, {}, notSid},
        {"16 fields",
         {"--owner-sid", "S-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1"},
         ServiceCommand{"S-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1-1"},
         ""},
        {"install", {"install", "--owner-pid", "42"}, InstallCommand{42}, ""},
        {"plus sign", {"install", "--owner-pid", "+42"}, InstallCommand{42}, ""},
        {"leading zeros", {"install", "--owner-pid", "0042"}, InstallCommand{42}, ""},
        {"largest", {"install", "--owner-pid", "4294967295"}, InstallCommand{4294967295u}, ""},
        {"zero", {"install", "--owner-pid", "0"}, {}, notPid},
        {"negative", {"install", "--owner-pid", "-5"}, {}, notPid},
        {"beyond 32 bits", {"install", "--owner-pid", "4294967296"}, {}, notPid},
        {"lone plus", {"install", "--owner-pid", "+"}, {}, notPid},
        {"empty", {"install", "--owner-pid", ""}, {}, notPid},
        {"install alone", {"install"}, {}, usage},
        {"install without pid", {"install", "--owner-pid"}, {}, usage},
        {"install other option", {"install", "--owner", "42"}, {}, usage},
        {"unknown", {"start"}, {}, "unknown helper command: start"},
        {"unknown invalid UTF-8",
         {"\xff"
          "x"},
         {},
         "unknown helper command: \xef\xbf\xbd"
         "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.expected) {
            EXPECT_EQ(parseCommandLine(c.arguments), *c.expected);
            continue;
        }
        try {
            (void)parseCommandLine(c.arguments);
            ADD_FAILURE() << "accepted";
        } catch (const HelperError& error) {
            EXPECT_EQ(failureText(error), "Error: " + c.error);
        }
    }
}

TEST(CommandLine, FailureTextListsCauses)
{
    const HelperError single = HelperError::withCause("open Windows service manager",
                                                      std::runtime_error("Access is denied."));
    EXPECT_EQ(failureText(single),
              "Error: open Windows service manager\n\nCaused by:\n    Access is denied.");
    const HelperError chain = HelperError::withCause("outer", single);
    EXPECT_EQ(failureText(chain), "Error: outer\n\nCaused by:\n    0: open Windows service "
                                  "manager\n    1: Access is denied.");
}

} // namespace
} // namespace helper
