#include "app/mitm/module_parser.h"

#include "app/mitm/rule_body.h"
#include "app/mitm/script_line.h"
#include "app/models/common/ascii_case.h"
#include "app/models/common/trimmed_text.h"

#include <QByteArray>

#include <array>

// Rules, URL, header and body rewrites and map-local answers of every module format, in the
// core's syntax.
namespace mitm {
namespace {

constexpr TextTable<6> kFilterTypes{{
    {"host", "DOMAIN"},
    {"host-suffix", "DOMAIN-SUFFIX"},
    {"host-keyword", "DOMAIN-KEYWORD"},
    {"host-wildcard", "DOMAIN-WILDCARD"},
    {"ip-cidr", "IP-CIDR"},
    {"ip6-cidr", "IP-CIDR6"},
}};

constexpr TextTable<9> kMockTypes{{
    {"text", "text/plain; charset=utf-8"},
    {"json", "application/json"},
    {"html", "text/html; charset=utf-8"},
    {"javascript", "application/javascript"},
    {"css", "text/css"},
    {"xml", "application/xml"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"gif", "image/gif"},
}};

bool isRedirect(std::string_view action)
{
    return action == "302" || action == "307" || action == "header";
}

// "key=value" tokens; a later key replaces an earlier one in its place.
Params keyedTokens(const std::vector<Token>& tokens, std::size_t from)
{
    Params params;
    for (std::size_t i = from; i < tokens.size(); ++i) {
        const std::string& text = tokens[i].text;
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos && equals >= 1)
            params.set(models::lowerAscii(text.substr(0, equals)), text.substr(equals + 1));
    }
    return params;
}

} // namespace

void ModuleParser::addRule(std::string_view section, std::string_view line,
                           std::optional<std::string_view> shown)
{
    const std::string_view skipText = shown.value_or(line);
    const std::vector<std::string> items = splitRuleLine(line);
    const std::string type = models::upperAscii(items[0]);
    const std::string policy = items.size() >= 3 ? models::upperAscii(items[2]) : "";
    const std::optional<std::string> reject =
        items.size() >= 3 ? rejectAction(policy) : std::nullopt;
    if (type == "URL-REGEX") {
        if (reject)
            m_content.urlRewrites.push_back(quoteIfNeeded(unquote(items[1])) + " " + *reject);
        else
            skip(section, skipText, Reason::Policy);
        return;
    }
    if (!reject && policy != "DIRECT") {
        skip(section, skipText, Reason::Policy);
        return;
    }
    const std::string target = policy == "DIRECT" || policy == "REJECT-DROP" ? policy : "REJECT";
    const std::vector<std::string> rest(items.begin() + std::min<std::size_t>(3, items.size()),
                                        items.end());
    const std::optional<RuleBody> body = ruleBody(items[0], items.size() > 1 ? items[1] : "", rest);
    if (!body) {
        skip(section, skipText, Reason::Rule);
        return;
    }
    m_content.rules.push_back(body->text + "," + target + (body->noResolve ? ",no-resolve" : ""));
}

void ModuleParser::addFilterLine(std::string_view line)
{
    const std::vector<std::string> items = splitRuleLine(line);
    const std::optional<std::string_view> type = lookUp(kFilterTypes, models::lowerAscii(items[0]));
    if (!type || items.size() < 3) {
        skip("filter_local", line, Reason::Rule);
        return;
    }
    const std::vector<std::string> rest(items.begin() + 1, items.end());
    addRule("filter_local", std::string(*type) + "," + join(rest, ","), line);
}

void ModuleParser::addLoonRewrite(std::string_view section, std::string_view line)
{
    static const QRegularExpression conditional(QStringLiteral("^(request|response)\\s+if\\s"));
    static const QRegularExpression header(
        QStringLiteral("^(request-|response-)?(header-(add|del|replace|replace-regex))$"));
    static const QRegularExpression jsonBody(QStringLiteral("^(request|response)-body-json-"));
    if (matches(conditional, line)) {
        skip(section, line, Reason::Conditional);
        return;
    }
    const std::optional<std::vector<Token>> tokens = tokenize(line);
    if (!tokens || tokens->size() < 2) {
        skip(section, line, Reason::Unreadable);
        return;
    }
    const std::vector<Token>& t = *tokens;
    const std::string pattern = quoteIfNeeded(t[0].text);
    // "-" or "_" stands in front of the action; a replacement then follows the action.
    const std::size_t at = (t[1].text == "-" || t[1].text == "_") && t.size() >= 3 ? 2 : 1;
    const std::string action = models::lowerAscii(t[at].text);
    const std::string rest = models::trimmed(line.substr(t[at].end));
    auto& urls = m_content.urlRewrites;
    if (const std::optional<std::string> reject = rejectAction(action)) {
        urls.push_back(pattern + " " + *reject);
    } else if (isRedirect(action) && at + 1 < t.size()) {
        urls.push_back(pattern + " " + quoteIfNeeded(t[at + 1].text) + " " + action);
    } else if (isRedirect(action) && at == 2) {
        skip(section, line, Reason::Unreadable);
    } else if (isRemoteAddress(t[1].text) && t.size() >= 3 &&
               isRedirect(models::lowerAscii(t[2].text))) {
        urls.push_back(pattern + " " + quoteIfNeeded(t[1].text) + " " +
                       models::lowerAscii(t[2].text));
    } else if (action == "url") {
        urls.emplace_back(line);
    } else if (t.size() == 2 && !contains(action, "-")) {
        urls.push_back(pattern + " " + quoteIfNeeded(t[1].text));
    } else if (const auto match = matchOf(header, action)) {
        const std::string phase = (*match)[1] == "response-" ? "http-response" : "http-request";
        m_content.headerRewrites.push_back(
            models::trimmed(phase + " " + pattern + " " + (*match)[2] + " " + rest));
    } else if (action == "request-body-replace-regex" || action == "response-body-replace-regex") {
        const std::string phase = startsWith(action, "request") ? "http-request" : "http-response";
        m_content.bodyRewrites.push_back(phase + " " + pattern + " " + rest);
    } else if (action == "mock-response-body") {
        addLoonMock(section, line, t[0].text, std::vector<Token>(t.begin() + at + 1, t.end()));
    } else {
        skip(section, line, matches(jsonBody, action) ? Reason::JsonBody : Reason::Unreadable);
    }
}

void ModuleParser::addLoonMock(std::string_view section, std::string_view line,
                               std::string_view pattern, const std::vector<Token>& tokens)
{
    const Params given = keyedTokens(tokens, 0);
    const std::string* typeText = given.find("data-type");
    const std::string dataType = typeText ? models::lowerAscii(*typeText) : "text";
    Params parameters;
    if (const std::string* path = given.find("data-path")) {
        parameters.set("data-type", "file");
        parameters.set("data", *path);
    } else if (dataType == "tiny-gif") {
        parameters.set("data-type", "tiny-gif");
    } else {
        const std::string* base64 = given.find("mock-data-is-base64");
        parameters.set("data-type", base64 && *base64 == "true" ? "base64" : "text");
        const std::string* data = given.find("data");
        parameters.set("data", data ? *data : "");
    }
    if (const std::string* status = given.find("status-code"))
        parameters.set("status-code", *status);
    const std::optional<std::string_view> contentType = lookUp(kMockTypes, dataType);
    if (contentType && dataType != "tiny-gif")
        parameters.set("header", "Content-Type:" + std::string(*contentType));
    addMapLocal(section, line, pattern, std::move(parameters));
}

void ModuleParser::addQuantumultXRewrite(std::string_view line)
{
    static const QRegularExpression andHeader(QStringLiteral("\\surl-and-header\\s"));
    static const QRegularExpression form(QStringLiteral("^(\\S+)\\s+url\\s+(\\S+)\\s*(.*)$"));
    static constexpr std::string_view kSection = "rewrite_local";
    if (matches(andHeader, line)) {
        skip(kSection, line, Reason::Conditional);
        return;
    }
    const auto match = matchOf(form, line);
    if (!match) {
        skip(kSection, line, Reason::Unreadable);
        return;
    }
    const std::string& pattern = (*match)[1];
    const std::string action = models::lowerAscii((*match)[2]);
    const std::string rest = models::trimmed((*match)[3]);
    const std::size_t pos = rest.find(action);
    const bool repeated = pos != std::string::npos && pos >= 1;
    const std::string before = repeated ? models::trimmed(rest.substr(0, pos)) : "";
    const std::string after = repeated ? models::trimmed(rest.substr(pos + action.size())) : "";
    if (const std::optional<ScriptAction> script = quantumultXScriptAction(action)) {
        addQuantumultXScript(line, pattern, *script, rest);
    } else if (isRejectRewrite(action)) {
        m_content.urlRewrites.push_back(quoteIfNeeded(pattern) + " " + action);
    } else if ((action == "302" || action == "307") && !rest.empty() && !contains(rest, " ")) {
        m_content.urlRewrites.push_back(quoteIfNeeded(pattern) + " " + quoteIfNeeded(rest) + " " +
                                        action);
    } else if ((action == "request-body" || action == "response-body") && repeated) {
        const std::string phase = action == "request-body" ? "http-request" : "http-response";
        m_content.bodyRewrites.push_back(phase + " " + quoteIfNeeded(pattern) + " " +
                                         quoteIfNeeded(before) + " " + quoteIfNeeded(after));
    } else if (action == "request-header" || action == "response-header") {
        skip(kSection, line, Reason::RawHeader);
    } else if (action == "jsonjq-request-body" || action == "jsonjq-response-body") {
        skip(kSection, line, Reason::Jq);
    } else if (action == "echo-response" && repeated) {
        std::vector<std::string> headers;
        std::string_view parts = before;
        for (bool first = true;; first = false) {
            const std::size_t breakAt = parts.find("\\r\\n");
            const std::string_view part = parts.substr(0, breakAt);
            const std::size_t colon = part.find(':');
            if (first)
                headers.push_back("Content-Type:" + std::string(part));
            else if (colon != std::string_view::npos && colon >= 1)
                headers.push_back(models::trimmed(part.substr(0, colon)) + ":" +
                                  models::trimmed(part.substr(colon + 1)));
            if (breakAt == std::string_view::npos)
                break;
            parts.remove_prefix(breakAt + 4);
        }
        addMapLocal(kSection, line, pattern,
                    {{"data-type", "file"}, {"data", after}, {"header", join(headers, "|")}});
    } else {
        skip(kSection, line, Reason::Unreadable);
    }
}

void ModuleParser::addSurgeMapLocal(std::string_view section, std::string_view line)
{
    const std::optional<std::vector<Token>> tokens = tokenize(line);
    if (!tokens || tokens->empty()) {
        skip(section, line, Reason::Unreadable);
        return;
    }
    for (std::size_t i = 1; i < tokens->size(); ++i) {
        const std::size_t equals = (*tokens)[i].text.find('=');
        if (equals == std::string::npos || equals == 0) {
            skip(section, line, Reason::Unreadable);
            return;
        }
    }
    addMapLocal(section, line, tokens->front().text, keyedTokens(*tokens, 1));
}

void ModuleParser::addStashUrlRewrite(std::string_view text)
{
    const std::optional<std::vector<Token>> tokens = tokenize(text);
    if (tokens && tokens->size() >= 2) {
        const std::string last = models::lowerAscii(tokens->back().text);
        const std::string pattern = quoteIfNeeded(tokens->front().text);
        if (isRejectRewrite(last)) {
            m_content.urlRewrites.push_back(pattern + " " + last);
            return;
        }
        if (tokens->size() == 3 && (last == "302" || last == "307" || last == "transparent")) {
            m_content.urlRewrites.push_back(pattern + " " + quoteIfNeeded((*tokens)[1].text) + " " +
                                            (last == "transparent" ? "header" : last));
            return;
        }
    }
    skip("http", text, Reason::Unreadable);
}

void ModuleParser::addStashHeaderRewrite(std::string_view text)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\S+)\\s+(request|response)-(add|del|replace|replace-regex)\\s+(.+)$"));
    const auto match = matchOf(form, text);
    if (!match) {
        skip("http", text, Reason::Unreadable);
        return;
    }
    const auto& groups = *match;
    m_content.headerRewrites.push_back("http-" + groups[2] + " " + quoteIfNeeded(groups[1]) +
                                       " header-" + groups[3] + " " + groups[4]);
}

void ModuleParser::addStashBodyRewrite(std::string_view text)
{
    static const QRegularExpression form(
        QStringLiteral("^(\\S+)\\s+(request|response)-(\\S+)\\s+(.+)$"));
    const auto match = matchOf(form, text);
    const std::string kind = match ? (*match)[3] : "";
    if (kind == "replace-regex")
        m_content.bodyRewrites.push_back("http-" + (*match)[2] + " " + quoteIfNeeded((*match)[1]) +
                                         " " + (*match)[4]);
    else if (kind == "jq")
        skip("http", text, Reason::Jq);
    else if (startsWith(kind, "json-"))
        skip("http", text, Reason::JsonBody);
    else
        skip("http", text, Reason::Unreadable);
}

void ModuleParser::addStashMock(const records::Json& item)
{
    const std::string shown = shownText(item);
    if (!item.is_object() || !item.contains("match") || item["match"].is_null()) {
        skip("http", shown, Reason::Unreadable);
        return;
    }
    const auto valueAt = [&item, this](const char* key) {
        return item.contains(key) ? stashValue(item[key]) : std::string();
    };
    const std::string text = valueAt("text");
    Params parameters;
    if (item.contains("base64")) {
        parameters.set("data-type", "base64");
        parameters.set("data", valueAt("base64"));
    } else if (contains(text, "\r") || contains(text, "\n")) {
        parameters.set("data-type", "base64");
        parameters.set("data", QByteArray::fromStdString(text).toBase64().toStdString());
    } else {
        parameters.set("data-type", "text");
        parameters.set("data", text);
    }
    if (item.contains("status-code"))
        parameters.set("status-code", valueAt("status-code"));
    const auto headers = item.find("headers");
    if (headers != item.end() && headers->is_object() && !headers->empty()) {
        std::vector<std::string> entries;
        for (auto it = headers->begin(); it != headers->end(); ++it)
            entries.push_back(it.key() + ":" + stashValue(it.value()));
        parameters.set("header", join(entries, "|"));
    }
    addMapLocal("http", shown, valueAt("match"), std::move(parameters));
}

} // namespace mitm
