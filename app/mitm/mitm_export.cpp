#include "app/mitm/mitm_export.h"

#include "app/models/mitm/mitm_body_text.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <cstdio>
#include <vector>

namespace mitm {
namespace {

using models::MitmBody;
using models::MitmExchange;
using Json = records::Json;

// Linux refuses to start a program with an argument over 128 KiB; a longer text body goes
// through the shell's own printf, which has no such limit, as Base64.
constexpr std::size_t kLongestDataArgument = 100 * 1024;

std::optional<QUrl> absoluteUrl(const std::string& url)
{
    QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed;
}

std::string lowerCase(const std::string& text)
{
    return QString::fromStdString(text).toLower().toStdString();
}

std::string headersText(const models::MitmHeaders& headers)
{
    std::string text;
    for (const auto& [name, values] : headers) {
        for (const auto& value : values)
            text += "\n" + name + ": " + value;
    }
    return text;
}

std::string rawMessage(std::string firstLine, const models::MitmHeaders& headers,
                       const std::optional<MitmBody>& body)
{
    std::string text = std::move(firstLine) + headersText(headers);
    if (body && !body->data.empty())
        text += "\n\n" + models::mitmBodyCopyText(*body);
    return text;
}

// The authority as the URL names it, without the scheme's default port.
std::string authorityOf(const QUrl& url)
{
    std::string authority;
    if (!url.userInfo().isEmpty())
        authority = url.userInfo(QUrl::FullyEncoded).toStdString() + "@";
    const QString host = url.host(QUrl::FullyEncoded);
    authority += (host.contains(u':') ? "[" + host + "]" : host).toStdString();
    const QString scheme = url.scheme().toLower();
    const int port = url.port();
    const bool defaultPort =
        (scheme == u"http" && port == 80) || (scheme == u"https" && port == 443);
    if (port >= 0 && !defaultPort)
        authority += ":" + std::to_string(port);
    return authority;
}

std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// UTC with milliseconds, and microseconds when there are any, as HAR readers expect.
std::string utcTimestamp(const models::DateTime& time)
{
    const std::int64_t micros = time.nanoseconds / 1000 - (time.nanoseconds % 1000 < 0 ? 1 : 0);
    const std::int64_t millis = micros / 1000 - (micros % 1000 < 0 ? 1 : 0);
    const int extra = int(micros - millis * 1000);
    std::string text = QDateTime::fromMSecsSinceEpoch(millis, Qt::UTC)
                           .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))
                           .toStdString();
    if (extra != 0) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%03d", extra);
        text += digits;
    }
    return text + "Z";
}

QString formDecoded(QString part)
{
    return QUrl::fromPercentEncoding(part.replace(u'+', u' ').toUtf8());
}

// Name and value pairs of a query or a URL-encoded form, decoded.
Json formPairs(const QString& encoded)
{
    Json list = Json::array();
    const QStringList pairs = encoded.split(u'&', Qt::SkipEmptyParts);
    for (const QString& pair : pairs) {
        const qsizetype equals = pair.indexOf(u'=');
        const QString name = equals < 0 ? pair : pair.left(equals);
        const QString value = equals < 0 ? QString() : pair.mid(equals + 1);
        list.push_back(Json{{"name", formDecoded(name).toStdString()},
                            {"value", formDecoded(value).toStdString()}});
    }
    return list;
}

Json queryString(const std::string& url)
{
    // Browsers and servers take "{", "|", "^" and backticks in a query as they are; a strict
    // parse would drop the whole query over one of them.
    const QUrl parsed(QString::fromStdString(url), QUrl::TolerantMode);
    if (!parsed.isValid())
        return Json::array();
    return formPairs(parsed.query(QUrl::FullyEncoded));
}

bool isUrlEncodedForm(const std::string& mimeType)
{
    const std::string type = lowerCase(mimeType.substr(0, mimeType.find(';')));
    return QString::fromStdString(type).trimmed() == u"application/x-www-form-urlencoded";
}

Json harRequest(const MitmExchange& exchange, const std::optional<MitmBody>& body)
{
    Json request = Json::object();
    request["method"] = exchange.method;
    request["url"] = exchange.url;
    request["httpVersion"] = exchange.proto;
    request["cookies"] = Json::array();
    request["headers"] = models::harHeaders(exchange.requestHeader);
    request["queryString"] = queryString(exchange.url);
    request["headersSize"] = -1;
    request["bodySize"] = exchange.requestSize;
    if (body && !body->data.empty()) {
        const Json content = models::harContent(*body);
        const std::string mimeType =
            models::findHeaderValue(exchange.requestHeader, "content-type");
        Json postData = Json::object();
        postData["mimeType"] = mimeType;
        postData["text"] = content["text"];
        if (content.contains("encoding"))
            postData["_encoding"] = "base64";
        else if (isUrlEncodedForm(mimeType))
            postData["params"] =
                formPairs(QString::fromStdString(content["text"].get<std::string>()));
        request["postData"] = std::move(postData);
    }
    return request;
}

Json harResponse(const MitmExchange& exchange, const std::optional<MitmBody>& body)
{
    Json content = Json::object();
    content["size"] = body ? std::int64_t(body->bytes().size()) : exchange.responseSize;
    const std::string mimeType = models::findHeaderValue(exchange.responseHeader, "content-type");
    content["mimeType"] = mimeType.empty() ? "x-unknown" : mimeType;
    if (body) {
        const Json bodyContent = models::harContent(*body);
        for (const auto& [key, value] : bodyContent.items())
            content[key] = value;
    }
    Json response = Json::object();
    response["status"] = exchange.status;
    response["statusText"] = "";
    response["httpVersion"] = exchange.proto;
    response["cookies"] = Json::array();
    response["headers"] = models::harHeaders(exchange.responseHeader);
    response["content"] = std::move(content);
    response["redirectURL"] = models::findHeaderValue(exchange.responseHeader, "location");
    response["headersSize"] = -1;
    response["bodySize"] = exchange.responseSize;
    return response;
}

Json harTimings(const MitmExchange& exchange)
{
    const std::int64_t wait = exchange.ttfb >= 1 ? exchange.ttfb : exchange.duration;
    const std::int64_t receive = exchange.duration > wait ? exchange.duration - wait : 0;
    return Json{{"send", 0}, {"wait", wait}, {"receive", receive}};
}

} // namespace

std::string mitmUrlTarget(const std::string& url)
{
    const std::optional<QUrl> parsed = absoluteUrl(url);
    if (!parsed || parsed->authority().isEmpty())
        return url;
    std::string target = parsed->path(QUrl::FullyEncoded).toStdString();
    if (target.empty())
        target = "/";
    if (parsed->hasQuery())
        target += "?" + parsed->query(QUrl::FullyEncoded).toStdString();
    return target;
}

std::string mitmRawRequest(const MitmExchange& exchange, const std::optional<MitmBody>& body)
{
    return rawMessage(exchange.method + " " + mitmUrlTarget(exchange.url) + " " + exchange.proto,
                      exchange.requestHeader, body);
}

std::string mitmRawResponse(const MitmExchange& exchange, const std::optional<MitmBody>& body)
{
    return rawMessage(exchange.proto + " " + std::to_string(exchange.status),
                      exchange.responseHeader, body);
}

std::string mitmCurl(const MitmExchange& exchange, const std::optional<MitmBody>& body)
{
    const std::string bytes = body ? body->bytes() : std::string();
    const bool hasBody = !bytes.empty();
    std::vector<std::string> arguments{shellQuoted(exchange.url)};
    // curl reads these as its own URL ranges and sets ("ids[]=1", a GraphQL query) and stops
    // before sending anything.
    if (exchange.url.find_first_of("[]{}") != std::string::npos)
        arguments.push_back("--globoff");
    if (exchange.method == "HEAD")
        arguments.push_back("--head");
    else if (exchange.method != (hasBody ? "POST" : "GET"))
        arguments.push_back("-X " + shellQuoted(exchange.method));

    const std::optional<QUrl> parsed = absoluteUrl(exchange.url);
    const std::string authority = parsed ? authorityOf(*parsed) : std::string();
    bool compressed = false;
    for (const auto& [name, values] : exchange.requestHeader) {
        const std::string lower = lowerCase(name);
        for (const auto& value : values) {
            if (lower == "content-length")
                continue;
            if (lower == "host" && parsed && value == authority)
                continue;
            // The core undid the coding, so the bytes below are sent as they are.
            if (lower == "content-encoding" && hasBody && body->encoding.empty())
                continue;
            if (lower == "accept-encoding")
                compressed = true;
            // "Name:" with nothing after it tells curl to drop the header; "Name;" sends it empty.
            arguments.push_back("-H " +
                                shellQuoted(value.empty() ? name + ";" : name + ": " + value));
        }
    }
    if (compressed)
        arguments.push_back("--compressed");

    std::string prefix;
    if (hasBody) {
        // Without this curl would label the body a URL-encoded form.
        if (models::findHeaderValue(exchange.requestHeader, "content-type").empty())
            arguments.push_back("-H 'Content-Type:'");
        const std::optional<std::string> text =
            bytes.size() <= kLongestDataArgument ? models::decodeBodyText(bytes) : std::nullopt;
        if (text) {
            arguments.push_back("--data-raw " + shellQuoted(*text));
        } else {
            arguments.push_back("--data-binary @-");
            prefix = "printf '%s' '" + QByteArray::fromStdString(bytes).toBase64().toStdString() +
                     "' | base64 --decode | ";
        }
    }
    std::string command = prefix + "curl ";
    for (std::size_t index = 0; index < arguments.size(); ++index)
        command += (index == 0 ? "" : " \\\n  ") + arguments[index];
    return command;
}

std::string mitmHar(const MitmExchange& exchange, const std::optional<MitmBody>& request,
                    const std::optional<MitmBody>& response, const std::string& appVersion)
{
    Json entry = Json::object();
    entry["startedDateTime"] = utcTimestamp(exchange.start);
    Json timings = harTimings(exchange);
    // Readers check that the total is the sum of the phases, which the recorded duration is
    // not when the first byte was stamped after it.
    std::int64_t total = 0;
    for (const auto& [phase, time] : timings.items())
        total += time.get<std::int64_t>();
    entry["time"] = total;
    entry["request"] = harRequest(exchange, request);
    entry["response"] = harResponse(exchange, response);
    entry["cache"] = Json::object();
    entry["timings"] = std::move(timings);
    if (!exchange.connection.empty())
        entry["connection"] = exchange.connection;
    Json log = Json::object();
    log["version"] = "1.2";
    log["creator"] = Json{{"name", "Ombrel"}, {"version", appVersion}};
    log["entries"] = Json::array({std::move(entry)});
    return Json{{"log", std::move(log)}}.dump(2);
}

} // namespace mitm
