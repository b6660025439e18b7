#include "app/mitm/module_parser.h"

#include "app/mitm/number_text.h"
#include "app/models/common/trimmed_text.h"

#include <array>

// The reader of Stash overrides: a YAML document whose entries go through the same
// conversions as the lines of text modules.
namespace mitm {
namespace {

bool isIn(std::string_view key, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view known : keys) {
        if (known == key)
            return true;
    }
    return false;
}

bool isMetadata(std::string_view key)
{
    return isIn(key, {"name", "desc", "icon", "category", "author", "homepage", "openUrl", "manual",
                      "date", "version", "arguments", "arguments-version", "script-providers"});
}

std::optional<std::string> nonEmptyText(const records::Json& definition, const char* key)
{
    const auto found = definition.find(key);
    if (found == definition.end() || !found->is_string() || found->get<std::string>().empty())
        return std::nullopt;
    return found->get<std::string>();
}

models::MitmModuleArgument stashArgument(const std::string& name, const records::Json& definition)
{
    using Type = models::MitmModuleArgumentType;
    models::MitmModuleArgument argument;
    argument.name = name;
    const auto type = definition.find("type");
    if (type != definition.end() && *type == "select")
        argument.type = Type::Select;
    else if (type != definition.end() && *type == "switch")
        argument.type = Type::Toggle;
    std::vector<records::Json> values;
    const auto options = definition.find("options");
    if (options != definition.end() && options->is_array()) {
        for (const records::Json& option : *options) {
            const records::Json value =
                option.is_object() ? option.value("value", records::Json()) : option;
            if (!value.is_null())
                values.push_back(value);
        }
    }
    std::vector<std::string> texts;
    for (const records::Json& value : values)
        texts.push_back(textOf(value));
    const auto fallback = definition.find("default");
    if (fallback != definition.end() && !fallback->is_null())
        argument.value = textOf(*fallback);
    else if (argument.type == Type::Toggle)
        argument.value = "false";
    else if (!texts.empty())
        argument.value = texts.front();
    argument.title = nonEmptyText(definition, "title");
    argument.description = nonEmptyText(definition, "description");
    bool integers = !values.empty();
    for (const records::Json& value : values)
        integers = integers && value.is_number_integer();
    argument.numeric = definition.value("value-type", records::Json()) == "integer" || integers;
    if (argument.type == Type::Select)
        argument.options = std::move(texts);
    return argument;
}

} // namespace

void ModuleParser::readStash(const records::Json& document, std::string_view text)
{
    for (const char* key : {"name", "desc"}) {
        const auto value = document.find(key);
        if (value != document.end() && !value->is_null())
            m_headers.set(key, textOf(*value));
    }
    readHeaders(splitLines(text));
    if (const auto arguments = document.find("arguments"); arguments != document.end())
        readStashArguments(*arguments);
    const auto providers = document.find("script-providers");
    if (providers != document.end() && providers->is_object())
        m_scriptProviders = *providers;
    for (auto entry = document.begin(); entry != document.end(); ++entry) {
        const std::string& key = entry.key();
        const records::Json& value = entry.value();
        if (key == "http" && value.is_object()) {
            readStashHttp(value);
        } else if (key == "cron" && value.is_object()) {
            readStashCron(value);
        } else if (key == "rules" && value.is_array()) {
            for (const records::Json& item : value)
                addRule("rules", stashValue(item), shownText(item));
        } else if (!isMetadata(key)) {
            skip(key, key, Reason::Section);
        }
    }
}

void ModuleParser::readStashArguments(const records::Json& arguments)
{
    if (!arguments.is_object())
        return;
    for (auto entry = arguments.begin(); entry != arguments.end(); ++entry) {
        if (entry.value().is_object())
            m_stashArguments.push_back(stashArgument(entry.key(), entry.value()));
    }
}

void ModuleParser::readStashHttp(const records::Json& http)
{
    for (auto entry = http.begin(); entry != http.end(); ++entry) {
        const std::string& key = entry.key();
        if (!entry.value().is_array() ||
            !isIn(key, {"mitm", "url-rewrite", "rewrite", "header-rewrite", "body-rewrite", "mock",
                        "script"})) {
            skip("http", key, Reason::Setting);
            continue;
        }
        for (const records::Json& item : entry.value()) {
            const std::string text = stashValue(item);
            if (key == "mitm") {
                std::string_view host = text;
                if (host.ends_with(":*"))
                    host.remove_suffix(2);
                if (!models::trimmedView(host).empty())
                    m_content.appendHostnames.push_back(models::trimmed(host));
            } else if (key == "url-rewrite" || key == "rewrite") {
                addStashUrlRewrite(text);
            } else if (key == "header-rewrite") {
                addStashHeaderRewrite(text);
            } else if (key == "body-rewrite") {
                addStashBodyRewrite(text);
            } else if (key == "mock") {
                addStashMock(item);
            } else {
                addStashScript("http", item);
            }
        }
    }
}

void ModuleParser::readStashCron(const records::Json& cron)
{
    for (auto entry = cron.begin(); entry != cron.end(); ++entry) {
        if (entry.key() != "script" || !entry.value().is_array()) {
            skip("cron", entry.key(), Reason::Setting);
            continue;
        }
        for (const records::Json& item : entry.value())
            addStashScript("cron", item);
    }
}

std::string ModuleParser::stashValue(const records::Json& value) const
{
    static const QRegularExpression reference(
        QStringLiteral("(\\$?)\\$\\{args\\.(\\w+)(\\|json)?\\}"));
    const std::string text = textOf(value);
    if (!contains(text, "${args."))
        return text;
    const QString source = QString::fromStdString(text);
    std::string result;
    qsizetype done = 0;
    for (QRegularExpressionMatchIterator it = reference.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += source.mid(done, match.capturedStart() - done).toStdString();
        std::vector<std::string> groups;
        for (int i = 0; i <= 3; ++i)
            groups.push_back(match.captured(i).toStdString());
        result += stashReference(groups);
        done = match.capturedEnd();
    }
    result += source.mid(done).toStdString();
    return result;
}

std::string ModuleParser::stashReference(const std::vector<std::string>& match) const
{
    if (match[1] == "$")
        return match[0].substr(1);
    for (const models::MitmModuleArgument& argument : m_stashArguments) {
        if (argument.name != match[2])
            continue;
        const std::string value = valueOf(argument);
        if (match[3].empty())
            return value;
        if (argument.type == models::MitmModuleArgumentType::Toggle)
            return value == "true" ? "true" : "false";
        if (argument.numeric && numberOf(value))
            return value;
        return records::Json(value).dump(-1, ' ', false, records::Json::error_handler_t::replace);
    }
    return match[0];
}

} // namespace mitm
