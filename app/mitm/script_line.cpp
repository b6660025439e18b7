#include "app/mitm/script_line.h"

#include "app/models/common/ascii_case.h"
#include "app/models/common/trimmed_text.h"

#include <array>
#include <cctype>

namespace mitm {
namespace {

bool isSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool isLeadingWord(std::string_view word)
{
    static constexpr std::array<std::string_view, 8> kWords{
        "http-request", "http-response", "cron", "event",
        "generic",      "dns",           "rule", "network-changed"};
    for (const std::string_view known : kWords) {
        if (known == word)
            return true;
    }
    return false;
}

// The value token right after the leading word: a cron expression may stand unquoted.
std::optional<Token> valueToken(const std::string& word, std::string_view rest)
{
    static const QRegularExpression unquotedCron(
        QStringLiteral("^[^\"\\s=]+(?:\\s+[^\"\\s=]+)+(?=\\s+[\\w-]+\\s*=)"));
    if (word == "cron") {
        if (const auto match = matchOf(unquotedCron, rest))
            return Token{(*match)[0], (*match)[0].size()};
    }
    std::optional<std::vector<Token>> tokens = tokenize(rest);
    if (!tokens || tokens->empty())
        return std::nullopt;
    return std::move(tokens->front());
}

std::optional<ScriptLine> parseLeadingWordForm(const std::string& word, std::string_view line)
{
    std::string_view rest = models::trimmedView(line.substr(word.size()));
    const std::optional<Token> token = valueToken(word, rest);
    const bool hasValue = token && (startsWith(word, "http-") || !contains(token->text, "="));
    if (hasValue)
        rest = rest.substr(token->end);
    std::optional<Params> params = parseParams(rest);
    if (!params || (startsWith(word, "http-") && !hasValue))
        return std::nullopt;
    ScriptLine script{"", std::move(*params), word};
    if (const std::string* tag = script.params.find("tag"))
        script.name = *tag;
    if (!hasValue)
        return script;
    if (startsWith(word, "http-"))
        script.params.set("pattern", token->text);
    else if (word == "cron")
        script.params.set("cronexp", token->text);
    else if (word == "event")
        script.params.set("event-name", token->text);
    else if (word != "network-changed" && script.name.empty())
        script.name = token->text;
    return script;
}

} // namespace

std::optional<ScriptLine> parseScriptLine(std::string_view line)
{
    const std::size_t equals = line.find('=', 1);
    std::optional<Params> params;
    if (equals != std::string_view::npos)
        params = parseParams(line.substr(equals + 1));
    std::size_t space = 0;
    while (space < line.size() && !isSpace(line[space]))
        ++space;
    const std::string word = space < line.size() ? models::lowerAscii(line.substr(0, space)) : "";
    if ((!params || !params->find("type")) && isLeadingWord(word)) {
        std::optional<ScriptLine> script = parseLeadingWordForm(word, line);
        if (script && word == "network-changed") {
            script->params.set("event-name", "network-changed");
            script->type = "event";
        }
        return script;
    }
    if (!params)
        return std::nullopt;
    const std::string* type = params->find("type");
    std::string kind = type ? models::lowerAscii(*type) : "generic";
    return ScriptLine{models::trimmed(line.substr(0, equals)), std::move(*params), std::move(kind)};
}

bool isCoreScriptType(std::string_view type)
{
    return type == "http-request" || type == "http-response" || type == "cron" || type == "event" ||
           type == "generic";
}

std::optional<ScriptAction> quantumultXScriptAction(std::string_view action)
{
    static constexpr std::array<std::pair<std::string_view, ScriptAction>, 6> kActions{{
        {"script-request-header", {"http-request", false}},
        {"script-request-body", {"http-request", true}},
        {"script-response-header", {"http-response", false}},
        {"script-response-body", {"http-response", true}},
        {"script-echo-response", {"http-request", false}},
        {"script-analyze-echo-response", {"http-request", true}},
    }};
    for (const auto& [name, script] : kActions) {
        if (name == action)
            return script;
    }
    return std::nullopt;
}

std::optional<CronTask> splitCronTask(std::string_view line)
{
    static const QRegularExpression cronField(QStringLiteral("^[\\d*?/,\\-A-Za-z#]+$"));
    struct Word {
        std::string_view text;
        std::size_t end = 0;
    };
    std::vector<Word> words;
    for (std::size_t i = 0; i < line.size() && words.size() < 7;) {
        while (i < line.size() && isSpace(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !isSpace(line[i]))
            ++i;
        if (i > start)
            words.push_back({line.substr(start, i - start), i});
    }
    for (const std::size_t fields : {5U, 6U}) {
        if (words.size() <= fields)
            return std::nullopt;
        bool cronFields = true;
        std::vector<std::string> cron;
        for (std::size_t i = 0; i < fields; ++i) {
            cronFields = cronFields && matches(cronField, words[i].text);
            cron.emplace_back(words[i].text);
        }
        const std::string_view next = words[fields].text;
        if (cronFields && (contains(next, "://") || contains(next, ".js")))
            return CronTask{join(cron, " "),
                            std::string(models::trimmedView(line.substr(words[fields - 1].end)))};
    }
    return std::nullopt;
}

} // namespace mitm
