/*
 * Talks raw HTTP over loopback sockets to a running helper and compares status, body, headers,
 * connection state and log lines with exact expectations. Tests on the fixture get a fresh helper
 * each and send through its exchange(), which adds the owner's key. The HelperListener tests build
 * their own helper, to vary the owner or to reach the port without the key or through a relay.
 * Requests are spelled out byte by byte, so malformed heads and cut-off bodies arrive unchanged.
 * Many tests finish with the log snapshot, because how often something is logged is part of what
 * they fix.
 */
#include "tests/helper/helper_test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace helper {
namespace {

using helper_test::RawReply;
using helper_test::request;

// Answers to GET /ping carry this header, errors included. Guard refusals, the other routes and a
// wrong method on /ping do not.
constexpr const char* kProtocol = "x-pelaxon-helper-protocol";

// GoogleTest builds the fixture anew for each test, so no core, session or log line carries over
// from one test to the next.
class HelperApiTest : public testing::Test {
protected:
    helper_test::RunningHelper m_helper;
};

// The letter picks the session ID, so a test can name the same session again through sessionId()
// or a different one with another letter. The address stays the same.
std::string startBody(char session)
{
    return nlohmann::json{{"address", helper_test::coreAddress('a')},
                          {"sessionId", helper_test::sessionId(session)}}
        .dump();
}

// The guard acts before routing: an Origin field on the unknown path /nothing gives 403, not 404.
TEST_F(HelperApiTest, GuardRefusesBrowsersAndForeignHostsOnEveryPath)
{
    struct Case {
        const char* name;
        std::string request;
        int status;
        bool closes;
    };
    const std::string forbidden =
        R"({"code":"invalidRequest","message":"browser origins and non-local hosts are not allowed"})";
    const Case cases[] = {
        {"origin on ping",
         "GET /ping?coreSha256=x HTTP/1.1\r\nHost: 127.0.0.1\r\nOrigin: null\r\n\r\n", 403, true},
        {"empty origin on unknown path", "GET /nothing HTTP/1.1\r\nOrigin:\r\n\r\n", 403, true},
        {"IPv6 loopback host", "GET /logs HTTP/1.1\r\nHost: [::1]:80\r\n\r\n", 403, true},
        {"other loopback host", "GET /logs HTTP/1.1\r\nHost: 127.0.0.2\r\n\r\n", 403, true},
        {"host with trailing dot", "GET /logs HTTP/1.1\r\nHost: localhost.\r\n\r\n", 403, true},
        {"escaped host the library would decode", "GET /logs HTTP/1.1\r\nHost: %6cocalhost\r\n\r\n",
         403, true},
        {"origin with a high byte",
         "GET /logs HTTP/1.1\r\nHost: localhost\r\nOrigin: \xc3\xa9\r\n\r\n", 400, false},
        {"no host at all", "GET /logs HTTP/1.1\r\n\r\n", 200, false},
        {"capital localhost with port", "GET /logs HTTP/1.1\r\nHost: LOCALHOST:1\r\n\r\n", 200,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RawReply reply = m_helper.exchange(c.request);
        EXPECT_EQ(reply.status, c.status);
        // A guard refusal ends the connection, while the 400 for the high byte in Origin leaves it
        // open for a further request.
        EXPECT_EQ(reply.closed, c.closes);
        EXPECT_FALSE(reply.header(kProtocol));
        if (c.status == 403) {
            EXPECT_EQ(reply.body, forbidden);
            EXPECT_EQ(reply.header("connection"), "close");
        }
    }
    // None of these requests, refused or served, leaves a log line.
    EXPECT_TRUE(m_helper.log().snapshot().empty());
}

// Paths are matched with their letter case and before percent-decoding. An unknown path gives 404,
// a known path with the wrong method 405.
TEST_F(HelperApiTest, RoutesByRawPathAndMethod)
{
    struct Case {
        const char* name;
        std::string method;
        std::string target;
        int status;
        const char* code;
    };
    // %6f is an o, so /l%6fgs would reach /logs if it were decoded. The HEAD case has no code to
    // compare because a reply to HEAD carries no body.
    const Case cases[] = {
        {"unknown path", "GET", "/nothing", 404, "notFound"},
        {"path in other case", "GET", "/PING", 404, "notFound"},
        {"path below a route", "GET", "/ping/x", 404, "notFound"},
        {"escaped path", "GET", "/l%6fgs", 404, "notFound"},
        {"ping by post", "POST", "/ping", 405, "invalidRequest"},
        {"start by get", "GET", "/start", 405, "invalidRequest"},
        {"stop by delete", "DELETE", "/stop", 405, "invalidRequest"},
        {"logs by head", "HEAD", "/logs", 405, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The explicit zero length makes the request complete for POST as well, so the status
        // comes from the routing and not from a missing body.
        const RawReply reply =
            m_helper.exchange(c.method + " " + c.target +
                              " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n");
        EXPECT_EQ(reply.status, c.status);
        EXPECT_FALSE(reply.header(kProtocol));
        if (c.code != nullptr) {
            EXPECT_EQ(nlohmann::json::parse(reply.body)["code"], c.code);
        }
    }
    EXPECT_EQ(m_helper.exchange(request("GET", "/nothing")).body,
              R"({"code":"notFound","message":"Helper endpoint not found"})");
    // One trailing slash is accepted, unlike the further segment in /ping/x.
    EXPECT_EQ(m_helper.exchange(request("GET", "/logs/")).status, 200);
}

TEST_F(HelperApiTest, PingChecksTheDigestAndCarriesTheProtocolHeader)
{
    const std::string digest = helper_test::fakeCoreSha256();
    std::string upper = digest;
    // toupper is undefined for negative values other than EOF, hence the way through unsigned
    // char.
    for (auto& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        const char* name;
        std::string target;
        int status;
        std::string body;
    };
    // The query must hold coreSha256 once and nothing else, otherwise the answer is 400. In a
    // well-formed query the value is compared as it stands: the right digest in upper case is a
    // mismatch, and so is xyz, which is no digest at all.
    const Case cases[] = {
        {"ready", "/ping?coreSha256=" + digest, 200, helper_test::testHelperPath().string()},
        {"trailing slash", "/ping/?coreSha256=" + digest, 200,
         helper_test::testHelperPath().string()},
        {"digest in upper case", "/ping?coreSha256=" + upper, 409,
         R"({"code":"coreSha256Mismatch","message":"Core SHA256 mismatch"})"},
        {"digest in the wrong form", "/ping?coreSha256=xyz", 409,
         R"({"code":"coreSha256Mismatch","message":"Core SHA256 mismatch"})"},
        {"no query", "/ping", 400, R"({"code":"invalidRequest","message":"invalid ping query"})"},
        {"key twice", "/ping?coreSha256=" + digest + "&coreSha256=" + digest, 400,
         R"({"code":"invalidRequest","message":"invalid ping query"})"},
        {"second key", "/ping?coreSha256=" + digest + "&x=1", 400,
         R"({"code":"invalidRequest","message":"invalid ping query"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RawReply reply = m_helper.exchange(request("GET", c.target));
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.body, c.body);
        // Checked for the errors too: a caller can read the protocol number even when its digest
        // does not match.
        EXPECT_EQ(reply.header(kProtocol), "8");
    }
    // One entry for each of the two 409 cases. The three 400 cases log nothing, and unlike the
    // connection refusals further down, a repeated mismatch is logged again.
    EXPECT_EQ(m_helper.log().snapshot(),
              std::vector<std::string>(2, "Helper ping rejected a Core SHA256 mismatch"));
}

TEST_F(HelperApiTest, BodiesAreBoundedBeforeTheyAreRead)
{
    const std::string invalidBody =
        R"({"code":"invalidRequest","message":"invalid JSON request body"})";
    // Declared too large: refused from the head, the body never sent, the connection closed.
    const RawReply tooLarge = m_helper.exchange(
        "POST /start HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 4097\r\n\r\n");
    // The limit is 4096 bytes, so 4097 is the smallest length that is refused.
    EXPECT_EQ(tooLarge.status, 413);
    EXPECT_EQ(tooLarge.body,
              R"({"code":"invalidRequest","message":"request body exceeds 4096 bytes"})");
    EXPECT_EQ(tooLarge.header("connection"), "close");
    EXPECT_TRUE(tooLarge.closed);

    // Exactly 4096 bytes still fit: the body is read, and its spaces then fail as JSON, which
    // gives 400 instead of 413.
    const RawReply exactLimit = m_helper.exchange(request("POST", "/stop", std::string(4096, ' ')));
    EXPECT_EQ(exactLimit.status, 400);
    EXPECT_EQ(exactLimit.body, invalidBody);

    // A client that sends this Expect field holds its body back until it is told to go on. It gets
    // the final 413 in place of the interim 100.
    const RawReply waitingForContinue =
        m_helper.exchange("POST /stop HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: "
                          "100-continue\r\nContent-Length: 5000\r\n\r\n");
    EXPECT_EQ(waitingForContinue.status, 413);

    // A chunked body does not state its size in the head, so it cannot be held against the limit
    // beforehand. It is refused even though its content is just the two bytes {}.
    const RawReply chunked =
        m_helper.exchange("POST /stop HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: "
                          "chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n");
    EXPECT_EQ(chunked.status, 411);
    EXPECT_EQ(chunked.body,
              R"({"code":"invalidRequest","message":"request body length is required"})");

    // The length is fine and {} is valid JSON, so the media type alone decides here.
    const RawReply plainText =
        m_helper.exchange("POST /stop HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                          "text/plain\r\nContent-Length: 2\r\n\r\n{}");
    EXPECT_EQ(plainText.status, 415);
    EXPECT_EQ(plainText.body,
              R"({"code":"invalidRequest","message":"request body must be application/json"})");

    const std::string session = helper_test::sessionId('d');
    const std::string stopBody = R"({"sessionId":")" + session + "\"}";
    // A charset parameter is accepted, and so is a request that has no Content-Type field.
    for (const std::string type : {"application/json; charset=utf-8", ""}) {
        SCOPED_TRACE(type);
        const std::string typeHeader = type.empty() ? "" : "Content-Type: " + type + "\r\n";
        const RawReply reply = m_helper.exchange(
            "POST /stop HTTP/1.1\r\nHost: 127.0.0.1\r\n" + typeHeader +
            "Content-Length: " + std::to_string(stopBody.size()) + "\r\n\r\n" + stopBody);
        EXPECT_EQ(reply.status, 200);
        // Stopping while no core runs is an ordinary 200 that says stopped false, not an error.
        EXPECT_EQ(reply.body,
                  R"({"sessionId":")" + session + R"(","stopped":false,"reason":"notRunning"})");
    }
    // The body may also be an array, read by position: its first element stands for sessionId.
    EXPECT_EQ(m_helper.exchange(request("POST", "/stop", "[\"" + session + "\"]")).status, 200);
    // A value of the wrong type, a missing body and an unexpected second key share one reply,
    // which does not say what was wrong.
    for (const std::string body : {R"({"sessionId":1})", "", R"({"sessionId":"x","y":"z"})"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(m_helper.exchange(request("POST", "/stop", body)).body, invalidBody);
    }
}

// The steps build on each other: the pid from the start reply is looked up among the live
// processes after each later request.
TEST_F(HelperApiTest, StartsAndStopsTheCoreOverTheWire)
{
    const RawReply started = m_helper.exchange(request("POST", "/start", startBody('e')));
    // Fatal on failure, because an error body has no pid for the steps below.
    ASSERT_EQ(started.status, 200) << started.body;
    const auto body = nlohmann::json::parse(started.body);
    EXPECT_EQ(body["sessionId"], helper_test::sessionId('e'));
    const int pid = body["pid"].get<int>();
    EXPECT_TRUE(helper_test::processExists(pid));
    EXPECT_FALSE(started.header(kProtocol));

    // Session f is not the one that runs, so the stop is refused and the core of session e must
    // live on.
    const RawReply mismatch = m_helper.exchange(
        request("POST", "/stop", R"({"sessionId":")" + helper_test::sessionId('f') + "\"}"));
    EXPECT_EQ(mismatch.status, 409);
    EXPECT_EQ(nlohmann::json::parse(mismatch.body)["reason"], "sessionMismatch");
    EXPECT_TRUE(helper_test::processExists(pid));

    const RawReply stopped = m_helper.exchange(
        request("POST", "/stop", R"({"sessionId":")" + helper_test::sessionId('e') + "\"}"));
    EXPECT_EQ(stopped.status, 200);
    EXPECT_EQ(nlohmann::json::parse(stopped.body)["stopped"], true);
    // Checked without waiting: by the time the stop reply arrives, the process must already be
    // gone.
    EXPECT_FALSE(helper_test::processExists(pid));
}

TEST_F(HelperApiTest, LogsServeTheNewestHundredLinesWithoutCaching)
{
    // An empty log is a normal 200 with an empty body, not a 404 or 204.
    const RawReply empty = m_helper.exchange(request("GET", "/logs"));
    EXPECT_EQ(empty.status, 200);
    EXPECT_EQ(empty.body, "");
    EXPECT_EQ(empty.header("cache-control"), "no-store");
    EXPECT_EQ(empty.header("content-type"), "text/plain; charset=utf-8");
    EXPECT_FALSE(empty.header(kProtocol));

    for (int i = 0; i < 150; ++i)
        m_helper.log().push("line " + std::to_string(i));
    std::string expected;
    for (int i = 50; i < 150; ++i)
        expected += (i > 50 ? "\n" : "") + std::string("line ") + std::to_string(i);
    EXPECT_EQ(m_helper.exchange(request("GET", "/logs")).body, expected);
}

TEST(HelperListener, RefusesOtherAccountsWithoutAReplyAndLogsOnce)
{
    // S-1-22-1- followed by a user ID is the SID form of a Unix account. Taking the ID one above
    // the test's own makes the test itself the foreign account, so no second account is needed.
    helper_test::RunningHelper helper("S-1-22-1-" + std::to_string(::geteuid() + 1));
    for (int i = 0; i < 2; ++i) {
        const RawReply reply = helper.exchange(request("GET", "/logs"));
        EXPECT_TRUE(reply.noReply);
    }
    // Two connections were refused, but the log holds one line.
    EXPECT_EQ(helper.log().snapshot(),
              std::vector<std::string>{
                  "Helper refused a connection from an account other than its owner"});
}

TEST(HelperListener, ServesOnlyRequestsThatPresentTheOwnersKey)
{
    // The owner here is the test's own account, so these connections pass the account check and
    // the key is what decides. The free function exchange() is used because it sends the request
    // without adding a key.
    helper_test::RunningHelper helper;
    const std::string logs = "GET /logs HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string key = helper_test::testOwnerKey();
    std::string oneDigitOff = key;
    // Swapping the last digit between 0 and 1 keeps the length, so a comparison of the length or
    // of a prefix would wrongly let this key in.
    oneDigitOff.back() = oneDigitOff.back() == '0' ? '1' : '0';
    struct Case {
        const char* name;
        std::string request;
        int status; // 0: closed without a reply
    };
    // Wrong keys get no bytes back at all. The last case shows the order of the checks: the
    // browser guard comes before the key, so a request with Origin is answered with 403 even
    // without one.
    const Case cases[] = {
        {"no key", logs + "\r\n", 0},
        {"empty key", logs + "x-pelaxon-helper-key:\r\n\r\n", 0},
        {"one digit off", logs + "x-pelaxon-helper-key: " + oneDigitOff + "\r\n\r\n", 0},
        {"key with a tail", logs + "x-pelaxon-helper-key: " + key + "0\r\n\r\n", 0},
        {"key in another case", logs + "X-Pelaxon-Helper-Key: " + key + "\r\n\r\n", 200},
        {"a page without the key is still told off", logs + "Origin: http://example.com\r\n\r\n",
         403},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RawReply reply = helper_test::exchange(helper.port(), c.request);
        // A reply that never came has status 0, so the one number in the table drives both checks.
        EXPECT_EQ(reply.noReply, c.status == 0);
        EXPECT_EQ(reply.status, c.status);
    }
    // Four requests were refused for their key, yet one line is logged.
    EXPECT_EQ(helper.log().snapshot(),
              std::vector<std::string>{"Helper refused a request without the owner's key"});
}

// A proxy run by the owner makes foreign traffic look like the owner's own, so the account check
// cannot tell them apart and the key has to.
TEST(HelperListener, RefusesAnotherAccountRelayedThroughTheOwnersProxy)
{
    if (const auto reason = helper_test::ForeignProcess::unavailableReason())
        GTEST_SKIP() << *reason;
    helper_test::RunningHelper helper;
    helper_test::LoopbackRelay proxy(helper.port());
    // The relayed connection belongs to the owner's account, and passes the account check.
    EXPECT_EQ(helper_test::exchange(proxy.port(), request("GET", "/logs")).noReply, true);
    EXPECT_EQ(helper.log().snapshot(),
              std::vector<std::string>{"Helper refused a request without the owner's key"});

    // Now a process of another account goes through the same relay; its exit code 0 is the pass.
    helper_test::ForeignProcess client({HELPER_TEST_REFUSED_CLIENT, std::to_string(proxy.port())});
    EXPECT_EQ(client.wait(), 0);
    // The same relay lets a request with the key through, so the refusals above were not caused by
    // the relay.
    EXPECT_EQ(
        helper_test::exchange(proxy.port(), helper_test::withOwnerKey(request("GET", "/logs")))
            .status,
        200);
}

TEST(HelperListener, AdmitsTheOwnerWhateverTheCaseOfItsSid)
{
    // The owner's SID starts with a small s here, so the comparison must ignore letter case.
    helper_test::RunningHelper helper("s-1-22-1-" + std::to_string(::geteuid()));
    EXPECT_EQ(helper.exchange(request("GET", "/logs")).status, 200);
}

TEST(HelperListener, RefusesAProcessOfAnotherUnixAccount)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "switching to another account needs root";
    helper_test::RunningHelper helper;
    // Both strings are built before the fork: allocating memory in the child could block on a lock
    // that another thread held at that moment.
    const std::string client = HELPER_TEST_REFUSED_CLIENT;
    const std::string port = std::to_string(helper.port());
    const pid_t child = ::fork();
    // The group is changed first, because after setuid the process no longer has the right to
    // change it. Exit code 3 marks a failed switch or exec, so it cannot pass for the client's 0.
    if (child == 0) {
        // Only system calls between fork and exec: the test process has threads. 65534 is the
        // account "nobody".
        if (::setgid(65534) == 0 && ::setuid(65534) == 0)
            ::execl(client.c_str(), client.c_str(), port.c_str(), nullptr);
        ::_exit(3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(helper.log().snapshot(),
              std::vector<std::string>{
                  "Helper refused a connection from an account other than its owner"});
    // Turning the other account away must not cost the owner its access.
    EXPECT_EQ(helper.exchange(request("GET", "/logs")).status, 200);
}

TEST(HelperListener, AnswersTheOwnerQuicklyWhileAnotherAccountFloodsTheLoopback)
{
    if (const auto reason = helper_test::ForeignProcess::unavailableReason())
        GTEST_SKIP() << *reason;
    helper_test::RunningHelper helper;
    // The holder runs as another account and opens 5000 connections to the helper's port.
    helper_test::ForeignProcess holder(
        {HELPER_TEST_CONNECTION_HOLDER, "5000", std::to_string(helper.port())});
    // The timing below means something only once the connections stand, so the test waits for the
    // holder to say so.
    ASSERT_EQ(holder.readLine(std::chrono::seconds(30)), "ready");

    const std::string ping = request("GET", "/ping?coreSha256=" + helper_test::fakeCoreSha256());
    // Each ping is timed by itself, so a single slow answer fails the test and cannot hide in an
    // average.
    for (int i = 0; i < 20; ++i) {
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(helper.exchange(ping).status, 200);
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(100));
    }
    // The whole flood adds one log line.
    EXPECT_EQ(helper.log().snapshot(),
              std::vector<std::string>{
                  "Helper refused a connection from an account other than its owner"});
}

TEST(HelperListener, SlowConnectionsGiveWayToTheOwnerAndAreCutAtTheirDeadline)
{
    helper_test::RunningHelper helper;
    const auto opened = std::chrono::steady_clock::now();
    std::vector<int> slow;
    // These come from the owner's own account, so the account check does not remove them. Each
    // head lacks the empty line that would end it, which keeps the server waiting for more.
    for (int i = 0; i < 64; ++i) {
        slow.push_back(helper_test::connectTo(helper.port()));
        const std::string partial = "GET /logs HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        ASSERT_EQ(::send(slow.back(), partial.data(), partial.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(partial.size()));
    }
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(helper.exchange(request("GET", "/logs")).status, 200);
    // Far below the 5 s deadline of the slow heads, so the owner is served without waiting for
    // them to run out.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(500));

    // Every slow head ends within its 5 s: either given way to the owner or cut at the deadline.
    for (const int fd : slow) {
        // All sockets share one limit, counted from before the first connect: if 5.2 s have
        // passed, 0.8 s are left for the next one.
        const auto left = std::chrono::seconds(6) - (std::chrono::steady_clock::now() - opened);
        ASSERT_TRUE(helper_test::readableWithin(
            fd, std::chrono::duration_cast<std::chrono::milliseconds>(left)));
        char byte;
        // 0 is an orderly close and -1 a reset; either will do, but a byte of reply will not. The
        // wait above keeps this call from blocking.
        EXPECT_LE(::recv(fd, &byte, 1, 0), 0);
        ::close(fd);
    }
}

TEST(HelperListener, RefusesHeadsOverTheirBoundsBeforeReadingOn)
{
    helper_test::RunningHelper helper;
    // Seventy lines of about 1015 bytes make some 71 KB. Each line is short and the field count
    // stays below 100, so the total size alone triggers the refusal.
    std::string manyLines;
    for (int i = 0; i < 70; ++i)
        manyLines += "X-Filler-" + std::to_string(i) + ": " + std::string(1000, 'a') + "\r\n";
    // With the key, 99 more fields make 100.
    std::string manyFields;
    for (int i = 0; i < 99; ++i)
        manyFields += "X-" + std::to_string(i) + ": 1\r\n";
    const std::string head = "GET /logs HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    struct Case {
        const char* name;
        std::string request;
        int status;
    };
    // The first case gets 431 and not 403, since reading stops before the Origin at the end is
    // seen. In the second, Host, the key and 99 fillers make 101 fields; the third leaves Host out
    // and stays at 100. The last has a single line of more than 8192 bytes.
    const Case cases[] = {
        {"70 KB head with an origin at its end",
         head + manyLines + "Origin: http://example.com\r\n\r\n", 431},
        {"101 fields", head + manyFields + "\r\n", 431},
        {"100 fields", "GET /logs HTTP/1.1\r\n" + manyFields + "\r\n", 200},
        {"one line over 8 KiB", "GET /logs?" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n", 431},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RawReply reply = helper.exchange(c.request);
        EXPECT_EQ(reply.status, c.status);
        if (c.status == 431) {
            EXPECT_EQ(nlohmann::json::parse(reply.body)["code"], "invalidRequest");
            EXPECT_TRUE(reply.closed);
        }
    }
}

TEST(HelperListener, AnswersMalformedRequestsWithItsOwnErrorReply)
{
    helper_test::RunningHelper helper;
    const std::string invalidHeader =
        R"({"code":"invalidRequest","message":"invalid request header"})";
    struct Case {
        const char* name;
        std::string request;
    };
    // Two inputs contain zero bytes. The TLS one is built with its length of 11 and the other has
    // its zero appended as a character, because a plain literal would end at the first zero.
    const Case cases[] = {
        {"bare line feeds", "GET /logs HTTP/1.1\nHost: 127.0.0.1\n\n"},
        {"HTTP/2 preface", "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n"},
        {"a TLS greeting", std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11)},
        {"folded field", "GET /logs HTTP/1.1\r\nHost: 127.0.0.1\r\n continued\r\n\r\n"},
        {"control byte in a value", std::string("GET /logs HTTP/1.1\r\nX: a") + '\0' + "b\r\n\r\n"},
        {"lone carriage return", "GET /logs HTTP/1.1\rHost: 127.0.0.1\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RawReply reply = helper.exchange(c.request);
        EXPECT_EQ(reply.status, 400);
        EXPECT_EQ(reply.body, invalidHeader);
        EXPECT_TRUE(reply.closed);
    }

    // A body that ends before its declared length cannot be read.
    const int fd = helper_test::connectTo(helper.port());
    // The head declares 40 bytes but 13 follow, and the shutdown after the send tells the server
    // that no more will come.
    const std::string truncated =
        helper_test::withOwnerKey("POST /stop HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
                                  "40\r\n\r\n{\"sessionId\":");
    ASSERT_EQ(::send(fd, truncated.data(), truncated.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(truncated.size()));
    ::shutdown(fd, SHUT_WR);
    // Nothing more is sent; the call just collects the reply on the half-closed connection.
    const RawReply reply = helper.exchangeOn(fd, "");
    ::close(fd);
    // This is answered as an internal error, not as invalid JSON: the body never became complete
    // enough to be parsed.
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body,
              R"({"code":"internalError","message":"unhandled Helper request rejection"})");
}

TEST(HelperListener, StopWithdrawsThePortAndEndsTheCore)
{
    helper_test::RunningHelper helper;
    const RawReply started = helper.exchange(request("POST", "/start", startBody('a')));
    ASSERT_EQ(started.status, 200);
    const int pid = nlohmann::json::parse(started.body)["pid"].get<int>();
    // Makes sure the port was published, so that its absence after the stop proves something.
    ASSERT_TRUE(helper.root().publishedPort());
    // An idle kept-alive connection is closed at once, not after its keep-alive time.
    const int idle = helper_test::connectTo(helper.port());
    // A finished exchange leaves the connection open and idle, which is the state the stop has to
    // deal with.
    ASSERT_EQ(helper.exchangeOn(idle, request("GET", "/logs")).status, 200);

    const auto stopStarted = std::chrono::steady_clock::now();
    helper.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - stopStarted, std::chrono::seconds(3));
    char byte;
    // 0 means that the server closed the connection in an orderly way, without sending anything
    // more.
    EXPECT_EQ(::recv(idle, &byte, 1, 0), 0);
    ::close(idle);
    EXPECT_FALSE(helper.root().publishedPort());
    EXPECT_FALSE(helper_test::processExists(pid));
    const auto reports = helper.control().reports();
    // Fatal, because the next lines index into the reports. Two are expected, in this order:
    // running and accepting a stop, then stop pending.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], (ServiceStatus{ServiceState::Running, kAcceptStop, 0, 0, 0}));
    EXPECT_EQ(reports[1], (ServiceStatus{ServiceState::StopPending, 0, 0, 1, 10'000}));
}

} // namespace
} // namespace helper
