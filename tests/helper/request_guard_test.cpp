#include "helper/src/service/hub/request_guard.h"

#include "helper/src/service/hub/request_head.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace helper {
namespace {

RequestHead headWith(std::optional<std::string> origin, std::optional<std::string> host)
{
    RequestHead head{"GET", "/logs", {}};
    if (origin)
        head.fields.emplace_back("Origin", *origin);
    if (host)
        head.fields.emplace_back("Host", *host);
    return head;
}

TEST(RequestGuard, AcceptsOnlyLocalHostNamesInAnyCaseWithAnyPort)
{
    struct Case {
        const char* name;
        const char* host;
        bool accepted;
    };
    const Case cases[] = {
        {"loopback address", "127.0.0.1", true},
        {"loopback with port", "127.0.0.1:51234", true},
        {"localhost in capitals with port", "LOCALHOST:80", true},
        {"helper alias", "PelaxonHelperService", true},
        {"user information", "user:pass%41@localhost", true},
        {"port of letters", "localhost:abc", true},
        {"empty port", "localhost:", true},
        {"empty", "", false},
        {"bracketed IPv6 loopback", "[::1]", false},
        {"bracketed IPv6 with port", "[::1]:80", false},
        {"trailing dot", "localhost.", false},
        {"service's own name", "OmbrelHelperService", false},
        {"other loopback address", "127.0.0.2", false},
        {"path after authority", "localhost/ping", false},
        {"query after authority", "localhost?x", false},
        {"fragment after authority", "localhost#x", false},
        {"second colon", "localhost:80:81", false},
        {"percent in host", "%6cocalhost", false},
        {"bad escape in user information", "a%4@localhost", false},
        {"at sign last", "localhost@", false},
        {"two at signs", "a@b@localhost", false},
        {"space", "local host", false},
        {"unbalanced bracket", "[::1", false},
        {"bracket after host", "localhost]", false},
        {"other name", "example.com", false},
        {"suffix", "localhost.example.com", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isLocalHostValue(c.host), c.accepted);
        const auto rejection = guardRequest(headWith(std::nullopt, std::string(c.host)));
        EXPECT_EQ(rejection.has_value(), !c.accepted);
        if (rejection) {
            EXPECT_EQ(*rejection, RequestRejection::ForbiddenClient);
        }
    }
}

TEST(RequestGuard, RefusesAnyOriginAndUnreadableHeadersFirst)
{
    struct Case {
        const char* name;
        std::optional<std::string> origin;
        std::optional<std::string> host;
        std::optional<RequestRejection> expected;
    };
    const Case cases[] = {
        {"no headers at all", std::nullopt, std::nullopt, std::nullopt},
        {"empty origin", "", "127.0.0.1", RequestRejection::ForbiddenClient},
        {"origin of a page", "http://127.0.0.1", std::nullopt, RequestRejection::ForbiddenClient},
        {"origin with a byte above 0x7E", "http://\xc3\xa9", "127.0.0.1",
         RequestRejection::InvalidHeader},
        {"host with a byte above 0x7E, origin present", "x", "h\xff",
         RequestRejection::InvalidHeader},
        {"host with a control byte", std::nullopt, "local\x01host",
         RequestRejection::InvalidHeader},
        {"tab is readable", std::nullopt, "a\tb", RequestRejection::ForbiddenClient},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(guardRequest(headWith(c.origin, c.host)), c.expected);
    }
}

TEST(RequestHead, KeepsRawValuesAndTheFirstOfRepeatedFields)
{
    const auto head = RequestHead::parse(
        "GET /p%69ng?coreSha256=a HTTP/1.1\r\nhost:  %6cocalhost \r\nHost: 127.0.0.1\r\n\r\n");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->method, "GET");
    EXPECT_EQ(head->path(), "/p%69ng");
    EXPECT_EQ(head->query(), "coreSha256=a");
    EXPECT_EQ(head->field("HOST"), "%6cocalhost");
    EXPECT_FALSE(RequestHead::parse("GARBAGE\r\n\r\n"));
}

} // namespace
} // namespace helper
