#include "app/mitm/module_parser.h"

#include "app/mitm/number_text.h"
#include "app/models/common/ascii_case.h"
#include "app/models/common/trimmed_text.h"

#include <QUrl>

namespace mitm {
namespace {

// "\n" written as two characters is a line break in header texts.
std::optional<std::string> headerText(const TextMap& headers, const std::string& key)
{
    const std::string* value = headers.find(key);
    if (!value)
        return std::nullopt;
    std::string text = models::trimmed(replaceAll(*value, "\\n", "\n"));
    if (text.empty())
        return std::nullopt;
    return text;
}

std::optional<std::string> nonEmpty(std::string text)
{
    if (text.empty())
        return std::nullopt;
    return text;
}

// A script with no name of its own is named after its file.
std::string fileNameOf(std::string_view reference)
{
    const QUrl url(QString::fromUtf8(reference.data(), static_cast<qsizetype>(reference.size())));
    return url.fileName(QUrl::FullyDecoded).toStdString();
}

models::MitmModuleArgument namedArgument(std::string name)
{
    models::MitmModuleArgument argument;
    argument.name = std::move(name);
    return argument;
}

std::string scriptValue(const std::string& value)
{
    static const QRegularExpression special(QStringLiteral("[\\s,\"=\\[\\](){}]"));
    return matches(special, value) ? mitm::quoted(value) : value;
}

} // namespace

std::string textOf(const records::Json& value)
{
    if (value.is_null())
        return {};
    if (value.is_string())
        return value.get<std::string>();
    return value.dump(-1, ' ', false, records::Json::error_handler_t::replace);
}

std::string shownText(const records::Json& item)
{
    if (item.is_string())
        return item.get<std::string>();
    return item.dump(-1, ' ', false, records::Json::error_handler_t::replace);
}

ModuleParser::ModuleParser(TextMap values, TextMap resources)
    : m_values(std::move(values)), m_resources(std::move(resources)),
      m_scriptProviders(records::Json::object())
{}

models::MitmModuleContent ModuleParser::take()
{
    m_content.name = headerText(m_headers, "name");
    m_content.desc = headerText(m_headers, "desc");
    m_content.system = headerText(m_headers, "system");
    m_content.argumentsDesc = headerText(m_headers, "arguments-desc");
    auto& arguments = m_content.arguments;
    arguments = std::move(m_headerArguments);
    arguments.insert(arguments.end(), m_sectionArguments.begin(), m_sectionArguments.end());
    arguments.insert(arguments.end(), m_stashArguments.begin(), m_stashArguments.end());
    return std::move(m_content);
}

void ModuleParser::readHeaders(const std::vector<std::string>& lines)
{
    static const QRegularExpression section(QStringLiteral("^\\[([^\\]]+)\\]$"));
    std::string current;
    for (const std::string& line : lines) {
        const std::string_view text = models::trimmedView(line);
        if (const auto header = matchOf(section, text))
            current = models::lowerAscii(models::trimmedView((*header)[1]));
        else if (startsWith(text, "#!"))
            readHeaderLine(text.substr(2));
        else if (current == "argument" && !text.empty() && !isComment(text))
            readArgumentLine(text);
    }
    readArgumentsHeader();
}

void ModuleParser::readHeaderLine(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return;
    const std::string key = models::lowerAscii(models::trimmedView(line.substr(0, equals)));
    std::string value = models::trimmed(line.substr(equals + 1));
    if (key == "input") {
        m_sectionArguments.push_back(namedArgument(std::move(value)));
    } else if (key == "select") {
        std::vector<std::string> items;
        for (const std::string& item : splitArguments(value))
            items.push_back(unquote(item));
        if (items.size() < 2)
            return;
        models::MitmModuleArgument argument = namedArgument(items[0]);
        argument.value = items[1];
        argument.type = models::MitmModuleArgumentType::Select;
        argument.options.assign(items.begin() + 1, items.end());
        m_sectionArguments.push_back(std::move(argument));
    } else if (!m_headers.find(key)) {
        m_headers.set(key, std::move(value));
    }
}

void ModuleParser::readArgumentLine(std::string_view line)
{
    static const QRegularExpression property(QStringLiteral("^(tag|desc|type)\\s*=\\s*(.*)$"));
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return;
    const std::vector<std::string> items = splitArguments(line.substr(equals + 1));
    models::MitmModuleArgument argument = namedArgument(models::trimmed(line.substr(0, equals)));
    if (argument.name.empty() || items.empty())
        return;
    std::vector<std::string> options;
    for (std::size_t i = 1; i < items.size(); ++i) {
        const auto match = matchOf(property, items[i]);
        if (!match) {
            options.push_back(unquote(items[i]));
            continue;
        }
        const std::string value = models::trimmed((*match)[2]);
        if ((*match)[1] == "tag")
            argument.title = nonEmpty(unquote(value));
        else if ((*match)[1] == "desc")
            argument.description = nonEmpty(unquote(value));
        else
            argument.numeric = models::lowerAscii(value) == "number";
    }
    const std::string kind = models::lowerAscii(items[0]);
    using Type = models::MitmModuleArgumentType;
    argument.type = kind == "select" ? Type::Select : kind == "switch" ? Type::Toggle : Type::Input;
    if (argument.type == Type::Toggle) {
        argument.value = "false";
        for (const std::string& option : options) {
            if (option == "true" || option == "false") {
                argument.value = option;
                break;
            }
        }
    } else if (!options.empty()) {
        argument.value = options.front();
    }
    if (argument.type == Type::Select)
        argument.options = std::move(options);
    m_sectionArguments.push_back(std::move(argument));
}

void ModuleParser::readArgumentsHeader()
{
    const std::string* header = m_headers.find("arguments");
    for (const std::string& item : splitArguments(header ? *header : "")) {
        const std::size_t colon = item.find(':');
        models::MitmModuleArgument argument = namedArgument(models::trimmed(item.substr(0, colon)));
        if (argument.name.empty())
            continue;
        if (colon != std::string::npos)
            argument.value = unquote(models::trimmedView(item.substr(colon + 1)));
        if (argument.value == "true" || argument.value == "false")
            argument.type = models::MitmModuleArgumentType::Toggle;
        m_headerArguments.push_back(std::move(argument));
    }
}

std::string ModuleParser::valueOf(const models::MitmModuleArgument& argument) const
{
    const std::string* chosen = m_values.find(argument.name);
    return chosen ? *chosen : argument.value;
}

std::string ModuleParser::substitute(std::string line) const
{
    for (const models::MitmModuleArgument& argument : m_headerArguments)
        line = replaceAll(std::move(line), "{{{" + argument.name + "}}}", valueOf(argument));
    for (const models::MitmModuleArgument& argument : m_sectionArguments) {
        const std::string value = valueOf(argument);
        line = replaceAll(std::move(line), "${" + argument.name + "}", value);
        line = replaceAll(std::move(line), "{" + argument.name + "}", value);
    }
    return line;
}

void ModuleParser::addHostnames(std::string_view section, std::string_view line)
{
    const std::size_t equals = line.find('=');
    const std::string key = equals == std::string_view::npos
                                ? ""
                                : models::lowerAscii(models::trimmedView(line.substr(0, equals)));
    if (key != "hostname") {
        skip(section, line, Reason::Setting);
        return;
    }
    std::string_view value = models::trimmedView(line.substr(equals + 1));
    std::vector<std::string>* list = &m_content.appendHostnames;
    if (startsWith(value, "%INSERT%")) {
        list = &m_content.insertHostnames;
        value.remove_prefix(8);
    } else if (startsWith(value, "%APPEND%")) {
        value.remove_prefix(8);
    }
    while (!value.empty()) {
        const std::size_t comma = value.find(',');
        std::string host = models::trimmed(value.substr(0, comma));
        if (!host.empty())
            list->push_back(std::move(host));
        value.remove_prefix(comma == std::string_view::npos ? value.size() : comma + 1);
    }
}

void ModuleParser::skip(std::string_view section, std::string_view text, Reason reason)
{
    m_content.skips.push_back({std::string(section), std::string(text), reason});
}

std::optional<std::string> ModuleParser::resolveFile(std::string_view section,
                                                     std::string_view shown,
                                                     std::string_view reference)
{
    const std::string key(reference);
    const bool remote = isRemoteAddress(reference);
    if (remote)
        m_content.remoteUrls.insert(key);
    if (const std::string* path = m_resources.find(key))
        return *path;
    skip(section, shown, remote ? Reason::NotDownloaded : Reason::RelativeData);
    return std::nullopt;
}

void ModuleParser::addMapLocal(std::string_view section, std::string_view shown,
                               std::string_view pattern, Params parameters)
{
    const std::string* type = parameters.find("data-type");
    if (!type || *type == "file") {
        const std::string* data = parameters.find("data");
        std::optional<std::string> path = resolveFile(section, shown, data ? *data : "");
        if (!path)
            return;
        parameters.set("data", std::move(*path));
    }
    std::string line = quoteIfNeeded(pattern);
    for (const auto& [key, value] : parameters)
        line += " " + key + "=" + mitm::quoted(value);
    m_content.mapLocals.push_back(std::move(line));
}

void ModuleParser::addScript(std::string_view section, std::string_view shown,
                             std::string_view name, std::string_view reference,
                             const Params& fields, const Params& options)
{
    std::optional<std::string> path = resolveFile(section, shown, reference);
    if (!path)
        return;
    std::string title =
        models::trimmed(replaceAll(replaceAll(std::string(name), "=", " "), ",", " "));
    if (title.empty())
        title = fileNameOf(reference);
    std::vector<std::string> parameters;
    for (const auto& [key, value] : fields)
        parameters.push_back(key + "=" + scriptValue(value));
    parameters.push_back("script-path=" + scriptValue(*path));
    for (const auto& [key, value] : options)
        parameters.push_back(key + "=" + scriptValue(value));
    m_content.scripts.push_back(title + " = " + join(parameters, ","));
}

void ModuleParser::addScriptSource(std::string_view type, std::string text)
{
    if (isCoreScriptType(type) || contains(type, "{"))
        m_content.scriptSources.push_back(std::move(text));
}

std::optional<records::Json> ModuleParser::argumentJson(const std::string* text) const
{
    static const QRegularExpression list(QStringLiteral("^\\[(.*)\\]$"));
    static const QRegularExpression placeholder(QStringLiteral("^\\{([^{}]+)\\}$"));
    const auto inside = matchOf(list, models::trimmedView(text ? *text : ""));
    if (!inside)
        return std::nullopt;
    records::Json object = records::Json::object();
    for (std::string_view rest = (*inside)[1];;) {
        const std::size_t comma = rest.find(',');
        const auto name = matchOf(placeholder, models::trimmedView(rest.substr(0, comma)));
        if (!name)
            return std::nullopt;
        records::Json value = nullptr;
        for (const models::MitmModuleArgument& argument : m_sectionArguments) {
            if (argument.name != (*name)[1])
                continue;
            const std::string chosen = valueOf(argument);
            if (argument.type == models::MitmModuleArgumentType::Toggle)
                value = chosen == "true";
            else if (auto number = argument.numeric ? numberOf(chosen) : std::nullopt)
                value = std::move(*number);
            else
                value = chosen;
            break;
        }
        object[(*name)[1]] = std::move(value);
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return object;
}

} // namespace mitm
