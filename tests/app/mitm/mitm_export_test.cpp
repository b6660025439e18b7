#include "app/mitm/mitm_export.h"

#include "tests/support/http/local_http_server.h"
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
    MitmExchange odd = exchangeOf("GET", "https://api.test/s?q={a}|b^c&tick=`x`");
    // The first byte can be stamped after the duration was taken.
    odd.ttfb = 150;
    MitmExchange form =
        exchangeOf("POST", "https://api.test/login",
                   {{"Content-Type", {"application/x-www-form-urlencoded; charset=UTF-8"}}});
    form.requestSize = 40;
    return {
        {"post json", post, exportedBodyOf("{\"a\":1}"), exportedBodyOf("{\"id\":7}")},
        {"binary response", image, std::nullopt, exportedBodyOf("\x89PNG\r\n")},
        {"truncated and still coded", exchangeOf("GET", "https://z.test/"), std::nullopt,
         exportedBodyOf("\x1f\x8b", true, "br")},
        {"pending", pending, std::nullopt, std::nullopt},
        {"no content type", untyped, exportedBodyOf("abc"), exportedBodyOf("ok")},
        {"odd characters in the query", odd, std::nullopt, exportedBodyOf("ok")},
        {"form", form, exportedBodyOf("user=a%40b.test&note=two+words&empty=&flag"), std::nullopt},
    };
}

Json harEntry(const HarCase& c)
{
    return records::Json::parse(
        mitm::mitmHar(c.exchange, c.request, c.response, "3.1.0"))["log"]["entries"][0];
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
        test_support::writeFile(path, QByteArray::fromStdString(mitm::mitmHar(
                                          c.exchange, c.request, c.response, "3.1.0")));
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

    const Json odd = harEntry(cases[5]);
    EXPECT_EQ(odd["request"]["queryString"],
              Json::parse(R"([{"name":"q","value":"{a}|b^c"},{"name":"tick","value":"`x`"}])"));
    EXPECT_EQ(odd["timings"], (Json{{"send", 0}, {"wait", 150}, {"receive", 0}}));

    const Json form = harEntry(cases[6]);
    EXPECT_EQ(form["request"]["postData"]["text"], "user=a%40b.test&note=two+words&empty=&flag");
    EXPECT_EQ(form["request"]["postData"].value("params", Json()),
              Json::parse(R"([{"name":"user","value":"a@b.test"},)"
                          R"({"name":"note","value":"two words"},{"name":"empty","value":""},)"
                          R"({"name":"flag","value":""}])"));
    EXPECT_FALSE(post["request"]["postData"].contains("params"));

    for (const HarCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Json entry = harEntry(c);
        std::int64_t sum = 0;
        for (const auto& [phase, time] : entry["timings"].items())
            sum += time.get<std::int64_t>();
        EXPECT_EQ(entry["time"], sum);
    }
}

TEST(MitmExport, RawTextsShowTheMessageAsSent)
{
    MitmExchange exchange =
        exchangeOf("GET", "https://a.test/p%20q?x=1&y", {{"Accept", {"*/*"}}, {"X", {"1", "2"}}},
                   {{"Content-Type", {"text/plain"}}});
    exchange.status = 404;
    EXPECT_EQ(mitm::mitmRawRequest(exchange, exportedBodyOf("")),
              "GET /p%20q?x=1&y HTTP/1.1\nAccept: */*\nX: 1\nX: 2");
    EXPECT_EQ(mitm::mitmRawResponse(exchange, exportedBodyOf("gone")),
              "HTTP/1.1 404\nContent-Type: text/plain\n\ngone");
    EXPECT_EQ(mitm::mitmRawResponse(exchange, exportedBodyOf("gone", false, "br")),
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
        EXPECT_EQ(mitm::mitmUrlTarget(c.url), c.target);
    }
}

// What the echo server saw of one request.
struct Seen {
    std::string method;
    std::string target;
    std::multimap<std::string, std::string> headers;
    std::string body;
};

// Text of exactly size bytes with quotes, line breaks and non-ASCII letters in it.
std::string longText(std::size_t size)
{
    std::string text;
    for (int number = 0;; ++number) {
        const std::string line = "line " + std::to_string(number) + ": it's über {\"a\": [1]}\n";
        if (text.size() + line.size() > size)
            break;
        text += line;
    }
    return text + std::string(size - text.size(), 'x');
}

TEST(MitmExport, CurlCommandsRepeatTheRequest)
{
    network_test::LocalHttpServer echo;
    std::mutex lock;
    Seen seen;
    const auto record = [&](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock guard(lock);
        seen = {request.method, request.target, {}, request.body};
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
        std::string target = "/echo?n=1";
    };
    const std::string binary("\x00\x01\xFF\x7F'", 5);
    // One argument may hold at most 128 KiB on Linux.
    const std::string longBody = longText(210011);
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
        {"an empty header",
         "GET",
         {{"X-Empty", {""}}},
         std::nullopt,
         {"-H 'X-Empty;'"},
         {"X-Empty:"}},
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
        {"brackets and braces in the query",
         "GET",
         {},
         std::nullopt,
         {"--globoff"},
         {},
         "/echo?ids[]=1&ids[]=2&query={user(id:1){name}}"},
        {"text without a type", "POST", {}, "a=1", {"-H 'Content-Type:'", "--data-raw 'a=1'"}, {}},
        {"long text without a type",
         "POST",
         {},
         longBody,
         {"| base64 --decode | curl ", "--data-binary @-", "-H 'Content-Type:'"},
         {"--data-raw"}},
        {"long json",
         "PUT",
         {{"Content-Type", {"application/json"}}},
         longBody,
         {"| base64 --decode | curl ", "--data-binary @-"},
         {"--data-raw", "Content-Type:'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MitmExchange exchange = exchangeOf(c.method, echo.url(c.target), c.headers);
        const std::optional<MitmBody> body =
            c.body ? std::optional(exportedBodyOf(*c.body)) : std::nullopt;
        const std::string command = mitm::mitmCurl(exchange, body);
        const std::string shown = command.substr(0, 2000);
        for (const auto& part : c.present)
            EXPECT_NE(command.find(part), std::string::npos) << part << " in\n" << shown;
        for (const auto& part : c.absent)
            EXPECT_EQ(command.find(part), std::string::npos) << part << " in\n" << shown;

        seen = {};
        // Fed as a pasted line would be: as "sh -c" text a long command could not even start.
        QProcess shell;
        shell.start("sh", {"-s"});
        shell.write(QByteArray::fromStdString(command + " --silent --show-error\n"));
        shell.closeWriteChannel();
        ASSERT_TRUE(shell.waitForFinished(30000));
        ASSERT_EQ(shell.exitCode(), 0) << shown << "\n"
                                       << shell.readAllStandardError().toStdString();
        const std::scoped_lock guard(lock);
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.target, c.target);
        EXPECT_TRUE(seen.body == c.body.value_or("")) << seen.body.size() << " bytes arrived";
        if (!c.headers.contains("Content-Type")) {
            EXPECT_EQ(seen.headers.count("content-type"), 0u);
        }
        for (const auto& [name, values] : c.headers) {
            const std::string lower = QString::fromStdString(name).toLower().toStdString();
            if (lower == "content-length" || lower == "content-encoding")
                continue;
            // The test server leaves out a header without a value; its form in the command is
            // checked above.
            if (values == std::vector<std::string>{""})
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
