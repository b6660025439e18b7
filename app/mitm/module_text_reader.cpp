#include "app/mitm/module_parser.h"

#include "app/mitm/script_line.h"
#include "app/models/common/ascii_case.h"
#include "app/models/common/trimmed_text.h"

// The reader of Surge modules, Loon plugins and Quantumult X snippets: sections and their
// dispatch.
namespace mitm {

void ModuleParser::readText(std::string_view text)
{
    static const QRegularExpression sectionHeader(QStringLiteral("^\\[([^\\]]+)\\]$"));
    const std::vector<std::string> lines = splitLines(text);
    readHeaders(lines);
    std::optional<std::string> section;
    for (const std::string& raw : lines) {
        const std::string line = models::trimmed(raw);
        if (const auto header = matchOf(sectionHeader, line)) {
            section = models::trimmed((*header)[1]);
            continue;
        }
        if (line.empty() || isComment(line))
            continue;
        // Snippets are often published without any section.
        if (!section) {
            (void)readQuantumultXLine(line);
            continue;
        }
        const bool inScript = models::lowerAscii(*section) == "script";
        if (inScript && contains(line, "{")) {
            addScriptSource("{", line);
        } else if (inScript) {
            if (const std::optional<ScriptLine> script = parseScriptLine(line))
                addScriptSource(script->type, line);
        }
        const std::string substituted =
            contains(line, "{") ? models::trimmed(substitute(line)) : line;
        if (!substituted.empty() && !isComment(substituted))
            dispatch(*section, substituted, line);
    }
}

void ModuleParser::dispatch(const std::string& section, const std::string& line,
                            const std::string& raw)
{
    static const QRegularExpression jq(QStringLiteral("^http-(request|response)-jq\\s"));
    const std::string kind = models::lowerAscii(section);
    if (kind == "argument")
        return;
    if (kind == "rule")
        addRule(section, line);
    else if (kind == "url rewrite")
        m_content.urlRewrites.push_back(line);
    else if (kind == "header rewrite")
        m_content.headerRewrites.push_back(line);
    else if (kind == "body rewrite" && matches(jq, line))
        skip(section, line, Reason::Jq);
    else if (kind == "body rewrite")
        m_content.bodyRewrites.push_back(line);
    else if (kind == "map local")
        addSurgeMapLocal(section, line);
    else if (kind == "rewrite")
        addLoonRewrite(section, line);
    else if (kind == "mitm")
        addHostnames(section, line);
    else if (kind == "script")
        addScriptLine(section, line, raw);
    else if (kind == "rewrite_local" || kind == "filter_local" || kind == "task_local") {
        if (!readQuantumultXLine(line))
            skip(section, line, Reason::Unreadable);
    } else {
        skip(section, line, Reason::Section);
    }
}

bool ModuleParser::readQuantumultXLine(const std::string& line)
{
    static const QRegularExpression hostname(QStringLiteral("^hostname\\s*="));
    static const QRegularExpression filter(
        QStringLiteral("^(host|host-suffix|host-keyword|host-wildcard|ip-cidr|ip6-cidr|user-agent|"
                       "geoip|ip-asn|final)\\s*,"));
    static const QRegularExpression rewrite(
        QStringLiteral("^\\S+\\s+url\\s+\\S|\\surl-and-header\\s"));
    const std::string lower = models::lowerAscii(line);
    if (matches(hostname, lower))
        addHostnames("mitm", line);
    else if (matches(filter, lower))
        addFilterLine(line);
    else if (startsWith(lower, "event-") || splitCronTask(line))
        addTaskLine(line);
    else if (matches(rewrite, line))
        addQuantumultXRewrite(line);
    else
        return false;
    return true;
}

} // namespace mitm
