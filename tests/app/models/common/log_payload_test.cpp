#include "app/models/common/log_payload.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using models::LogPayload;
using models::LogRoute;
using models::parseLogPayload;

TEST(LogPayload, SplitsTagMessageAndRoute)
{
    struct Case {
        const char* name;
        std::string line;
        LogPayload expected;
    };
    const Case cases[] = {
        {"routing line with process and rule",
         "[TCP] 127.0.0.1:52345(chrome.exe) --> 203.0.113.5:443 match DomainKeyword(video) "
         "using Proxy[Node A]",
         {"TCP",
          "127.0.0.1:52345(chrome.exe) --> 203.0.113.5:443 match DomainKeyword(video) using "
          "Proxy[Node A]",
          LogRoute{"127.0.0.1:52345", "chrome.exe", "203.0.113.5:443", "DomainKeyword(video)",
                   "Proxy[Node A]", ""}}},
        {"no rule matched",
         "[TCP] 127.0.0.1:52345 --> 203.0.113.5:443 doesn't match any rule using DIRECT",
         {"TCP", "127.0.0.1:52345 --> 203.0.113.5:443 doesn't match any rule using DIRECT",
          LogRoute{"127.0.0.1:52345", "", "203.0.113.5:443", "doesn't match any rule", "DIRECT",
                   ""}}},
        {"dial error",
         "[TCP] dial Proxy (match Match) 127.0.0.1:5000 --> 203.0.113.5:443 error: timeout",
         {"TCP", "dial Proxy (match Match) 127.0.0.1:5000 --> 203.0.113.5:443 error: timeout",
          LogRoute{"127.0.0.1:5000", "", "203.0.113.5:443", "Match", "Proxy", "timeout"}}},
        {"IPv6 source, process, rule and chain",
         "[UDP] [2001:db8::1]:5353(svc host.exe) --> example.com:53 match GeoSite(cn) using "
         "Group A[Node B]",
         {"UDP",
          "[2001:db8::1]:5353(svc host.exe) --> example.com:53 match GeoSite(cn) using Group "
          "A[Node B]",
          LogRoute{"[2001:db8::1]:5353", "svc host.exe", "example.com:53", "GeoSite(cn)",
                   "Group A[Node B]", ""}}},
        {"the core's own connection",
         "[TCP] mihomo --> 198.51.100.7:80 using DIRECT",
         {"TCP", "mihomo --> 198.51.100.7:80 using DIRECT",
          LogRoute{"mihomo", "", "198.51.100.7:80", "", "DIRECT", ""}}},
        {"multi-line dial error kept whole",
         "[TCP] dial Proxy 127.0.0.1:5000 --> 203.0.113.5:443 error: first\nsecond\n",
         {"TCP", "dial Proxy 127.0.0.1:5000 --> 203.0.113.5:443 error: first\nsecond\n",
          LogRoute{"127.0.0.1:5000", "", "203.0.113.5:443", "", "Proxy", "first\nsecond\n"}}},
        {"routing line must be one line",
         "[TCP] 127.0.0.1:1 --> 203.0.113.5:443 using DIRECT\n",
         {"TCP", "127.0.0.1:1 --> 203.0.113.5:443 using DIRECT\n", std::nullopt}},
        {"application line",
         "[APP] Save preferences failed: disk full",
         {"APP", "Save preferences failed: disk full", std::nullopt}},
        {"no tag", "no tag here", {"", "no tag here", std::nullopt}},
        {"no tag even when the rest is a route",
         "127.0.0.1:52345 --> 203.0.113.5:443 using DIRECT",
         {"", "127.0.0.1:52345 --> 203.0.113.5:443 using DIRECT", std::nullopt}},
        {"tag without the space", "[TCP]x", {"", "[TCP]x", std::nullopt}},
        {"a non-ASCII blank ends the source host",
         "[TCP] 127.0.0.1\u00a0:1 --> 203.0.113.5:443 using DIRECT",
         {"TCP", "127.0.0.1\u00a0:1 --> 203.0.113.5:443 using DIRECT", std::nullopt}},
        {"non-ASCII digits are no port",
         "[TCP] host:\u0661\u0662 --> b:1 using DIRECT",
         {"TCP", "host:\u0661\u0662 --> b:1 using DIRECT", std::nullopt}},
        {"non-ASCII process kept",
         "[TCP] 10.0.0.2:80(\u5fae\u4fe1.exe) --> b:1 using DIRECT",
         {"TCP", "10.0.0.2:80(\u5fae\u4fe1.exe) --> b:1 using DIRECT",
          LogRoute{"10.0.0.2:80", "\u5fae\u4fe1.exe", "b:1", "", "DIRECT", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LogPayload actual = parseLogPayload(c.line);
        EXPECT_EQ(actual.tag, c.expected.tag);
        EXPECT_EQ(actual.message, c.expected.message);
        ASSERT_EQ(actual.route.has_value(), c.expected.route.has_value());
        if (actual.route) {
            EXPECT_EQ(actual.route->source, c.expected.route->source);
            EXPECT_EQ(actual.route->process, c.expected.route->process);
            EXPECT_EQ(actual.route->destination, c.expected.route->destination);
            EXPECT_EQ(actual.route->rule, c.expected.route->rule);
            EXPECT_EQ(actual.route->proxy, c.expected.route->proxy);
            EXPECT_EQ(actual.route->error, c.expected.route->error);
        }
    }
}

// Lines as the core writes them: its own connections under its own name, the process with
// the uid the core adds, and rules whose text holds " using ".
TEST(LogPayload, RoutesLinesAsTheCoreWritesThem)
{
    struct Case {
        const char* name;
        std::string line;
        std::optional<LogRoute> expected;
    };
    const Case cases[] = {
        {"core's own connection with a rule",
         "[TCP] mihomo --> host.example:443 match Match using Proxy",
         LogRoute{"mihomo", "", "host.example:443", "Match", "Proxy", ""}},
        {"core's own connection sent direct",
         "[TCP] mihomo --> host.example:443 match Match using DIRECT",
         LogRoute{"mihomo", "", "host.example:443", "Match", "DIRECT", ""}},
        {"core's own dial error",
         "[TCP] dial Proxy (match Match) mihomo --> host.example:443 error: connect refused",
         LogRoute{"mihomo", "", "host.example:443", "Match", "Proxy", "connect refused"}},
        {"another name is no source", "[TCP] quelt --> host.example:443 using DIRECT",
         std::nullopt},
        {"process with uid", "[TCP] 127.0.0.1:5000(chrome, uid=1000) --> b:443 using DIRECT",
         LogRoute{"127.0.0.1:5000", "chrome", "b:443", "", "DIRECT", ""}},
        {"uid alone", "[UDP] 127.0.0.1:5000(uid=0) --> b:53 using DIRECT",
         LogRoute{"127.0.0.1:5000", "", "b:53", "", "DIRECT", ""}},
        {"dial error with process and uid",
         "[TCP] dial Proxy 127.0.0.1:5000(curl, uid=1000) --> b:443 error: reset",
         LogRoute{"127.0.0.1:5000", "curl", "b:443", "", "Proxy", "reset"}},
        {"uid-like text inside a process name kept",
         "[TCP] 127.0.0.1:5000(my uid=7 tool) --> b:443 using DIRECT",
         LogRoute{"127.0.0.1:5000", "my uid=7 tool", "b:443", "", "DIRECT", ""}},
        {"rule with \" using \" in its parentheses",
         "[TCP] 127.0.0.1:5000(app) --> b:443 match ProcessPath(/opt/a using b/app) using Proxy",
         LogRoute{"127.0.0.1:5000", "app", "b:443", "ProcessPath(/opt/a using b/app)", "Proxy",
                  ""}},
        {"nested rule with \" using \" inside",
         "[TCP] 127.0.0.1:5000 --> b:443 match AND((ProcessPath(/x using y)),(NETWORK,TCP)) "
         "using Group[Node]",
         LogRoute{"127.0.0.1:5000", "", "b:443", "AND((ProcessPath(/x using y)),(NETWORK,TCP))",
                  "Group[Node]", ""}},
        {"rule across a line break is no route",
         "[TCP] 127.0.0.1:5000 --> b:443 match ProcessPath(/a\nb) using Proxy", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseLogPayload(c.line).route, c.expected);
    }
}

TEST(LogPayload, IsParsedOncePerLineObject)
{
    const auto line = std::make_shared<const models::Log>(models::Log::now("[APP] hello"));
    const auto first = models::payloadOf(line);
    EXPECT_EQ(first, models::payloadOf(line));
    EXPECT_EQ(first->tag, "APP");

    // An equal line that is another object gets its own entry.
    const auto twin = std::make_shared<const models::Log>(*line);
    EXPECT_NE(models::payloadOf(twin), first);
    EXPECT_EQ(*models::payloadOf(twin), *first);
}

TEST(LogPayload, ForgetsLinesThatDiedEvenWhenTheirAddressIsReused)
{
    // Many short-lived lines: the allocator hands out the same addresses again, and each new
    // line must still get its own payload.
    for (int i = 0; i < 5000; ++i) {
        const std::string text = "[T" + std::to_string(i) + "] m";
        const auto line = std::make_shared<const models::Log>(models::Log::now(text));
        ASSERT_EQ(models::payloadOf(line)->tag, "T" + std::to_string(i));
    }
}

TEST(LogPayload, CanBeReadFromSeveralThreads)
{
    std::vector<std::shared_ptr<const models::Log>> lines;
    for (int i = 0; i < 200; ++i)
        lines.push_back(std::make_shared<const models::Log>(
            models::Log::now("[TCP] 127.0.0.1:" + std::to_string(i) + " --> a:1 using DIRECT")));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (const auto& line : lines)
                EXPECT_TRUE(models::payloadOf(line)->route.has_value());
        });
    }
    for (auto& thread : threads)
        thread.join();
}

} // namespace
