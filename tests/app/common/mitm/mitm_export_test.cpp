#include "app/common/mitm/mitm_export.h"

#include "tests/app/common/network/local_http_server.h"
#include "tests/support/test_files.h"

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace common {
namespace {

using models::MitmBody;
using models::MitmExchange;
using models::MitmHeaders;
using records::Json;

MitmBody exportedBodyOf(const std::string& bytes, bool truncated = false, std::string encoding = {})
{
    return {QByteArray::fromStdString(bytes).toBase64().toStdString(), truncated,
            std::move(encoding)};
}

MitmExchange exchangeOf(std::string method, std::string url, MitmHeaders requestHeader = {},
                        MitmHeaders responseHeader = {})
{
    MitmExchange exchange;
    exchange.id = 41;
    exchange.start = *models::DateTime::parse("2026-05-01T10:00:00.123456+02:00");
    exchange.duration = 120;
    exchange.ttfb = 30;
    exchange.method = std::move(method);
    exchange.url = std::move(url);
    exchange.proto = "HTTP/1.1";
    exchange.status = 200;
    exchange.requestHeader = std::move(requestHeader);
    exchange.responseHeader = std::move(responseHeader);
    return exchange;
}

struct HarCase {
    const char* name;
    MitmExchange exchange;
    std::optional<MitmBody> request;
    std::optional<MitmBody> response;
};

std::vector<HarCase> harCases()
{
    MitmExchange post =
        exchangeOf("POST", "https://api.test/v1/items?q=a+b&x=%2F&flag",
                   {{"Host", {"api.test"}}, {"Content-Type", {"application/json"}}},
                   {{"Content-Type", {"application/json"}}, {"Location", {"/v1/items/7"}}});
    post.status = 201;
    post.requestSize = 7;
    post.responseSize = 8;
    post.connection = "c-17";
    MitmExchange image =
        exchangeOf("GET", "https://img.test/a.png", {}, {{"Content-Type", {"image/png"}}});
    image.ttfb = 0;
    image.responseSize = 6;
    MitmExchange pending = exchangeOf("GET", "https://slow.test/");
    pending.pending = true;
    pending.status = 0;
    pending.ttfb = 0;
    pending.duration = 0;
    MitmExchange untyped = exchangeOf("PUT", "https://plain.test/x");
    untyped.requestSize = 3;
    untyped.responseSize = 2;
    return {
        {"post json", post, exportedBodyOf("{\"a\":1}"), exportedBodyOf("{\"id\":7}")},
        {"binary response", image, std::nullopt, exportedBodyOf("\x89PNG\r\n")},
        {"truncated and still coded", exchangeOf("GET", "https://z.test/"), std::nullopt,
         exportedBodyOf("\x1f\x8b", true, "br")},
        {"pending", pending, std::nullopt, std::nullopt},
        {"no content type", untyped, exportedBodyOf("abc"), exportedBodyOf("ok")},
    };
}

Json harEntry(const HarCase& c)
{
    return records::Json::parse(
        mitmHar(c.exchange, c.request, c.response, "3.1.0"))["log"]["entries"][0];
}

TEST(MitmExport, HarFilesPassTheSchema)
{
    const QString node = QStandardPaths::findExecutable("node");
    ASSERT_FALSE(node.isEmpty()) << "node is not on PATH; scripts/setup.sh installs it";
    const QString validatorDir = QStringLiteral(PELAXON_NODE_READER_DIR);
    ASSERT_TRUE(QFile::exists(validatorDir + "/node_modules/har-validator/package.json"))
        << "har-validator is missing; run scripts/setup.sh (npm ci in tests/node)";
    QTemporaryDir folder;
    QStringList arguments{validatorDir + "/validate_har.js"};
    for (const HarCase& c : harCases()) {
        const QString path = folder.filePath(QString::fromUtf8(c.name) + ".har");
        test_support::writeFile(
            path, QByteArray::fromStdString(mitmHar(c.exchange, c.request, c.response, "3.1.0")));
        arguments << path;
    }
    QProcess validator;
    validator.start(node, arguments);
    ASSERT_TRUE(validator.waitForFinished(30000));
    EXPECT_EQ(validator.exitCode(), 0) << validator.readAllStandardOutput().toStdString()
                                       << validator.readAllStandardError().toStdString();
}

TEST(MitmExport, HarHoldsTheExchange)
{
    const std::vector<HarCase> cases = harCases();
    const Json post = harEntry(cases[0]);
    EXPECT_EQ(post["startedDateTime"], "2026-05-01T08:00:00.123456Z");
    EXPECT_EQ(post["timings"], (Json{{"send", 0}, {"wait", 30}, {"receive", 90}}));
    EXPECT_EQ(post["connection"], "c-17");
    EXPECT_EQ(post["request"]["queryString"],
              Json::parse(R"([{"name":"q","value":"a b"},{"name":"x","value":"/"},)"
                          R"({"name":"flag","value":""}])"));
    EXPECT_EQ(post["request"]["postData"],
              (Json{{"mimeType", "application/json"}, {"text", "{\"a\":1}"}}));
    EXPECT_EQ(post["response"]["content"],
              (Json{{"size", 8}, {"mimeType", "application/json"}, {"text", "{\"id\":7}"}}));
    EXPECT_EQ(post["response"]["redirectURL"], "/v1/items/7");

    const Json image = harEntry(cases[1]);
    EXPECT_EQ(image["timings"], (Json{{"send", 0}, {"wait", 120}, {"receive", 0}}));
    EXPECT_EQ(image["response"]["content"]["encoding"], "base64");
    EXPECT_FALSE(image.contains("connection"));

    const Json coded = harEntry(cases[2]);
    EXPECT_EQ(coded["response"]["content"], (Json{{"size", 2},
                                                  {"mimeType", "x-unknown"},
                                                  {"text", "H4s="},
                                                  {"encoding", "base64"},
                                                  {"comment", "truncated"}}));

    const Json pending = harEntry(cases[3]);
    EXPECT_FALSE(pending["request"].contains("postData"));
    EXPECT_EQ(pending["response"]["content"], (Json{{"size", 0}, {"mimeType", "x-unknown"}}));

    const Json untyped = harEntry(cases[4]);
    EXPECT_EQ(untyped["request"]["postData"]["mimeType"], "");
    EXPECT_EQ(untyped["response"]["content"]["mimeType"], "x-unknown");
}

TEST(MitmExport, RawTextsShowTheMessageAsSent)
{
    MitmExchange exchange =
        exchangeOf("GET", "https://a.test/p%20q?x=1&y", {{"Accept", {"*/*"}}, {"X", {"1", "2"}}},
                   {{"Content-Type", {"text/plain"}}});
    exchange.status = 404;
    EXPECT_EQ(mitmRawRequest(exchange, exportedBodyOf("")),
              "GET /p%20q?x=1&y HTTP/1.1\nAccept: */*\nX: 1\nX: 2");
    EXPECT_EQ(mitmRawResponse(exchange, exportedBodyOf("gone")),
              "HTTP/1.1 404\nContent-Type: text/plain\n\ngone");
    EXPECT_EQ(mitmRawResponse(exchange, exportedBodyOf("gone", false, "br")),
              "HTTP/1.1 404\nContent-Type: text/plain\n\nZ29uZQ==");

    struct Case {
        const char* url;
        const char* target;
    };
    const Case cases[] = {
        {"https://a.test", "/"},
        {"https://a.test/?", "/?"},
        {"http://[::1]:8080/a/b#frag", "/a/b"},
        {"/relative?x", "/relative?x"},
        {"not a url at all", "not a url at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(mitmUrlTarget(c.url), c.target);
    }
}

// What the echo server saw of one request.
struct Seen {
    std::string method;
    std::multimap<std::string, std::string> headers;
    std::string body;
};

TEST(MitmExport, CurlCommandsRepeatTheRequest)
{
    network_test::LocalHttpServer echo;
    std::mutex lock;
    Seen seen;
    const auto record = [&](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock guard(lock);
        seen = {request.method, {}, request.body};
        for (const auto& [name, value] : request.headers)
            seen.headers.emplace(QString::fromStdString(name).toLower().toStdString(), value);
        response.set_content("ok", "text/plain");
    };
    // A request without a length would make the server wait for a body until its read times
    // out, so those are answered before routing; HEAD requests reach the GET handler.
    echo.server.set_pre_routing_handler(
        [&](const httplib::Request& request, httplib::Response& response) {
            if (request.has_header("Content-Length") || request.has_header("Transfer-Encoding"))
                return httplib::Server::HandlerResponse::Unhandled;
            record(request, response);
            return httplib::Server::HandlerResponse::Handled;
        });
    echo.server.Post(".*", record).Put(".*", record);
    echo.start();
    const std::string host = "127.0.0.1:" + std::to_string(echo.port());

    struct Case {
        const char* name;
        std::string method;
        MitmHeaders headers;
        std::optional<std::string> body;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const std::string binary("\x00\x01\xFF\x7F'", 5);
    const Case cases[] = {
        {"get", "GET", {{"Host", {host}}, {"X-Two", {"a", "b"}}}, std::nullopt, {}, {"-X", "Host"}},
        {"post json",
         "POST",
         {{"Content-Type", {"application/json"}}, {"Content-Length", {"7"}}},
         "{\"a\":1}",
         {"--data-raw '{\"a\":1}'"},
         {"-X", "Content-Length"}},
        {"post without a body", "POST", {}, std::nullopt, {"-X 'POST'"}, {"--data"}},
        {"head", "HEAD", {}, std::nullopt, {"--head"}, {"-X"}},
        {"a quote in a header",
         "GET",
         {{"X-Quote", {"it's"}}},
         std::nullopt,
         {R"('X-Quote: it'\''s')"},
         {}},
        {"binary body",
         "PUT",
         {{"Content-Type", {"application/octet-stream"}}, {"Content-Encoding", {"gzip"}}},
         binary,
         {"printf '%s' 'AAH/fyc=' | base64 --decode | curl ", "--data-binary @-", "-X 'PUT'"},
         {"Content-Encoding"}},
        {"compressed",
         "GET",
         {{"Accept-Encoding", {"gzip"}}, {"Host", {"other.test"}}},
         std::nullopt,
         {"--compressed", "-H 'Host: other.test'"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MitmExchange exchange = exchangeOf(c.method, echo.url("/echo?n=1"), c.headers);
        const std::optional<MitmBody> body =
            c.body ? std::optional(exportedBodyOf(*c.body)) : std::nullopt;
        const std::string command = mitmCurl(exchange, body);
        for (const auto& part : c.present)
            EXPECT_NE(command.find(part), std::string::npos) << part << " in\n" << command;
        for (const auto& part : c.absent)
            EXPECT_EQ(command.find(part), std::string::npos) << part << " in\n" << command;

        seen = {};
        QProcess shell;
        shell.start("sh", {"-c", QString::fromStdString(command) + " --silent --show-error"});
        ASSERT_TRUE(shell.waitForFinished(30000));
        ASSERT_EQ(shell.exitCode(), 0) << command << "\n"
                                       << shell.readAllStandardError().toStdString();
        const std::scoped_lock guard(lock);
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.body, c.body.value_or(""));
        for (const auto& [name, values] : c.headers) {
            const std::string lower = QString::fromStdString(name).toLower().toStdString();
            if (lower == "content-length" || lower == "content-encoding")
                continue;
            std::vector<std::string> got;
            for (auto [at, end] = seen.headers.equal_range(lower); at != end; ++at)
                got.push_back(at->second);
            EXPECT_EQ(got, values) << name;
        }
    }
}

} // namespace
} // namespace common
