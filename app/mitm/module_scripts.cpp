#include "app/mitm/module_parser.h"

#include "app/models/common/ascii_case.h"
#include "app/models/common/trimmed_text.h"

#include <array>

// Scripts and scheduled tasks of every module format as core script lines.
namespace mitm {
namespace {

bool isCoreEvent(std::string_view name)
{
    return name == "network-changed" || name == "engine-started" || name == "profile-reloaded";
}

void copyPresent(const Params& from, Params& to, std::string_view key)
{
    if (const std::string* value = from.find(std::string(key)))
        to.set(std::string(key), *value);
}

} // namespace

void ModuleParser::addScriptLine(std::string_view section, std::string_view line,
                                 std::string_view raw)
{
    static const QRegularExpression conditional(QStringLiteral("^(request|response)\\s+if\\s"));
    static const QRegularExpression scriptCall(QStringLiteral("\\bthen\\s+script\\s*\\("));
    if (matches(conditional, line) || matches(scriptCall, line)) {
        skip(section, line, Reason::Conditional);
        return;
    }
    const std::optional<ScriptLine> script = parseScriptLine(line);
    if (!script) {
        skip(section, line, Reason::Unreadable);
        return;
    }
    const Params& params = script->params;
    const std::string* event = params.find("event-name");
    const std::string* enable = params.find("enable");
    if (!isCoreScriptType(script->type)) {
        skip(section, line, Reason::ScriptType);
        return;
    }
    if (script->type == "event" && !(event && isCoreEvent(*event))) {
        skip(section, line, Reason::Event);
        return;
    }
    if (enable && models::lowerAscii(*enable) == "false") {
        skip(section, line, Reason::Disabled);
        return;
    }
    Params options;
    for (const std::string_view key :
         {"requires-body", "binary-body-mode", "max-size", "timeout", "full-header-mode"})
        copyPresent(params, options, key);
    // Placeholders of a JSON argument name arguments, so it is read from the line as written.
    const std::optional<ScriptLine> written = parseScriptLine(raw);
    const std::optional<records::Json> json =
        written ? argumentJson(written->params.find("argument")) : std::nullopt;
    if (json)
        options.set("argument-json",
                    json->dump(-1, ' ', false, records::Json::error_handler_t::replace));
    else
        copyPresent(params, options, "argument");
    Params fields{{"type", script->type}};
    for (const std::string_view key : {"pattern", "cronexp", "event-name"})
        copyPresent(params, fields, key);
    const std::string* path = params.find("script-path");
    addScript(section, line, script->name, path ? *path : "", fields, options);
}

void ModuleParser::addQuantumultXScript(std::string_view line, std::string_view pattern,
                                        const ScriptAction& action, std::string_view address)
{
    addScriptSource(action.type, std::string(line));
    Params fields{{"type", std::string(action.type)}, {"pattern", std::string(pattern)}};
    if (action.requiresBody)
        fields.set("requires-body", "true");
    addScript("rewrite_local", line, "", address, fields);
}

void ModuleParser::addTaskLine(std::string_view line)
{
    static constexpr std::string_view kSection = "task_local";
    const std::optional<CronTask> cron = splitCronTask(line);
    const std::string lower = models::lowerAscii(line);
    const bool isEvent = startsWith(lower, "event-network");
    std::string rest;
    if (isEvent) {
        rest = models::trimmed(line.substr(13));
    } else if (!cron) {
        skip(kSection, line, startsWith(lower, "event-") ? Reason::ScriptType : Reason::Unreadable);
        return;
    } else {
        rest = cron->rest;
    }
    addScriptSource(isEvent ? "event" : "cron", std::string(line));
    const std::size_t comma = rest.find(',');
    Params options;
    if (comma != std::string::npos)
        options = parseParams(std::string_view(rest).substr(comma + 1)).value_or(Params());
    const std::string* enabled = options.find("enabled");
    if (enabled && models::lowerAscii(*enabled) == "false") {
        skip(kSection, line, Reason::Disabled);
        return;
    }
    const std::string* tag = options.find("tag");
    const Params fields = isEvent ? Params{{"type", "event"}, {"event-name", "network-changed"}}
                                  : Params{{"type", "cron"}, {"cronexp", cron->cron}};
    addScript(kSection, line, tag ? *tag : "", models::trimmedView(rest.substr(0, comma)), fields,
              {{"timeout", "120"}});
}

void ModuleParser::addStashScript(std::string_view section, const records::Json& item)
{
    const std::string shown = shownText(item);
    if (!item.is_object()) {
        skip(section, shown, Reason::Unreadable);
        return;
    }
    const auto valueAt = [&item, this](const char* key) -> std::optional<std::string> {
        const auto found = item.find(key);
        if (found == item.end() || found->is_null())
            return std::nullopt;
        return stashValue(*found);
    };
    const bool isCron = section == "cron";
    const std::string kind = models::lowerAscii(valueAt("type").value_or(""));
    const std::string httpType = kind == "request"    ? "http-request"
                                 : kind == "response" ? "http-response"
                                                      : "";
    addScriptSource(isCron ? "cron" : httpType.empty() ? kind : httpType, shown);
    if (!isCron && httpType.empty()) {
        skip(section, shown, Reason::ScriptType);
        return;
    }
    const std::string name = valueAt("name").value_or("");
    std::string address;
    const auto provider = m_scriptProviders.find(name);
    if (provider != m_scriptProviders.end() && provider->is_object() && provider->contains("url"))
        address = stashValue((*provider)["url"]);
    Params fields{{"type", isCron ? "cron" : httpType}};
    if (const auto value = valueAt(isCron ? "cron" : "match"))
        fields.set(isCron ? "cronexp" : "pattern", *value);
    Params options;
    static constexpr std::array<std::pair<const char*, const char*>, 4> kOptions{{
        {"require-body", "requires-body"},
        {"binary-mode", "binary-body-mode"},
        {"max-size", "max-size"},
        {"timeout", "timeout"},
    }};
    for (const auto& [from, to] : kOptions) {
        if (const auto value = valueAt(from))
            options.set(to, *value);
    }
    if (const auto argument = valueAt("argument"); argument && !argument->empty())
        options.set("argument", *argument);
    addScript(section, shown, name, address, fields, options);
}

} // namespace mitm
