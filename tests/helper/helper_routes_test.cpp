#include "helper/src/service/hub/helper_routes.h"

#include "helper/src/service/hub/core_supervisor.h"
#include "helper/src/service/hub/helper_log.h"
#include "helper/src/service/hub/request_head.h"
#include "tests/helper/helper_test_support.h"

#include <gtest/gtest.h>

namespace helper {
namespace {

// Ping reports a core the helper would refuse to run as not ready, with the reason, so the
// application starts the core itself.
TEST(HelperRoutes, PingIsNotReadyForACoreThatIsMissingOrUnprotected)
{
    helper_test::ScratchDirectory scratch;
    const auto core = scratch.path() / "OmbrelCore";
    HelperLog log;
    CoreSupervisor supervisor(CoreImage{[&] { return scratch.path() / "OmbrelHelperService"; },
                                        helper_test::fakeCoreSha256()},
                              helper_test::ownAccountSid(), log);
    HelperRoutes routes(supervisor, log);
    const auto head = RequestHead::parse("GET /ping?coreSha256=" + helper_test::fakeCoreSha256() +
                                         " HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(head);

    struct Case {
        const char* name;
        std::function<void()> arrange;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {"missing", [] {}, 409, "No such file or directory (os error 2)"},
        {"writable by the group",
         [&] {
             std::filesystem::copy_file(helper_test::fakeCorePath(), core);
             std::filesystem::permissions(core, std::filesystem::perms(0775));
         },
         409, "Core location can be changed by non-administrators: " + core.string()},
        {"protected", [&] { std::filesystem::permissions(core, std::filesystem::perms(0755)); },
         200, (scratch.path() / "OmbrelHelperService").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        bool needsBody = true;
        const auto reply = routes.answerHead(*head, needsBody);
        EXPECT_FALSE(needsBody);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.body, c.body);
        EXPECT_EQ(reply.contentType, "text/plain; charset=utf-8");
        EXPECT_EQ(reply.header("x-pelaxon-helper-protocol"), "8");
    }
    EXPECT_EQ(log.snapshot(), (std::vector<std::string>{"Helper ping failed: " + cases[0].body,
                                                        "Helper ping failed: " + cases[1].body}));
}

} // namespace
} // namespace helper
