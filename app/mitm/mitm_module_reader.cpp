#include "app/mitm/mitm_module_reader.h"

#include "app/mitm/module_parser.h"
#include "app/mitm/module_text.h"
#include "app/models/common/ascii_case.h"
#include "app/models/common/trimmed_text.h"
#include "app/models/record/yaml_reader.h"

#include <QString>

#include <cctype>
#include <unordered_set>

namespace mitm {
namespace {

const QRegularExpression& sectionHeader()
{
    static const QRegularExpression pattern(QStringLiteral("^\\[([^\\]]+)\\]$"));
    return pattern;
}

// Valid UTF-8, bad bytes replaced, so that every later step may hand the text to Qt and back.
std::string validUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

MitmTextMap validUtf8(const MitmTextMap& map)
{
    MitmTextMap valid;
    for (const auto& [key, value] : map)
        valid.set(validUtf8(key), validUtf8(value));
    return valid;
}

bool hasSectionHeader(std::string_view text)
{
    for (const std::string& line : mitm::splitLines(text)) {
        if (mitm::matches(sectionHeader(), models::trimmedView(line)))
            return true;
    }
    return false;
}

std::optional<records::Json> stashDocument(std::string_view text)
{
    if (hasSectionHeader(text))
        return std::nullopt;
    records::Json document;
    try {
        document = records::readYaml(text);
    } catch (const records::YamlError&) {
        return std::nullopt;
    }
    if (!document.is_object())
        return std::nullopt;
    for (const char* key : {"http", "script-providers", "cron", "rules", "tiles"}) {
        if (document.contains(key))
            return document;
    }
    return std::nullopt;
}

} // namespace

models::MitmModuleContent parseMitmModule(std::string_view text, const MitmTextMap& values,
                                          const MitmTextMap& resources)
{
    const std::string module = validUtf8(text);
    mitm::ModuleParser parser(validUtf8(values), validUtf8(resources));
    if (const std::optional<records::Json> document = stashDocument(module))
        parser.readStash(*document, module);
    else
        parser.readText(module);
    return parser.take();
}

models::MitmModuleLists readMitmModule(const models::MitmModuleSource& source)
{
    return parseMitmModule(source.content, source.values, source.resources).lists();
}

MitmModuleSummary summarizeMitmModule(const models::MitmModuleSource& source)
{
    models::MitmModuleContent content =
        parseMitmModule(source.content, source.values, source.resources);
    MitmModuleSummary summary;
    summary.empty = content.isEmpty();
    summary.name = std::move(content.name);
    summary.description = std::move(content.desc);
    summary.system = std::move(content.system);
    summary.scripts = static_cast<std::int64_t>(content.scriptSources.size());
    summary.resourceUrls.assign(content.remoteUrls.begin(), content.remoteUrls.end());
    summary.scriptEntries = std::move(content.scriptSources);
    summary.scriptEntries.insert(summary.scriptEntries.end(), content.scripts.begin(),
                                 content.scripts.end());
    return summary;
}

std::optional<records::Json> stashOverride(std::string_view text)
{
    return stashDocument(validUtf8(text));
}

bool isHeader(std::string_view line, std::optional<std::string_view> name)
{
    const auto header = mitm::matchOf(sectionHeader(), models::trimmedView(line));
    if (!header || !name)
        return header.has_value();
    return models::lowerAscii(models::trimmedView((*header)[1])) == models::lowerAscii(*name);
}

std::optional<std::string> insertModuleLine(std::string_view text, std::string_view section,
                                            std::string_view line)
{
    if (stashOverride(text))
        return std::nullopt;
    std::vector<std::string> lines;
    for (std::string_view rest = text;;) {
        const std::size_t end = rest.find('\n');
        lines.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    std::size_t header = 0;
    while (header < lines.size() && !isHeader(lines[header], section))
        ++header;
    if (header == lines.size()) {
        std::string_view kept = text;
        while (!kept.empty() && std::isspace(static_cast<unsigned char>(kept.back())))
            kept.remove_suffix(1);
        return std::string(kept) + (kept.empty() ? "" : "\n\n") + "[" + std::string(section) +
               "]\n" + std::string(line) + "\n";
    }
    std::size_t at = header + 1;
    for (std::size_t i = header + 1; i < lines.size() && !isHeader(lines[i]); ++i) {
        if (!models::trimmedView(lines[i]).empty())
            at = i + 1;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::string(line));
    return mitm::join(lines, "\n");
}

std::string urlPattern(std::string_view url)
{
    const std::string_view address = url.substr(0, url.find_first_of("?#"));
    std::string escaped;
    for (const char c : address) {
        if (mitm::contains(".*+?^${}()|[]\\", std::string_view(&c, 1)))
            escaped += '\\';
        escaped += c;
    }
    return "^" + escaped + "(\\?|$)";
}

bool bringsNewScripts(const MitmModuleVersions& versions)
{
    const auto scriptsOf = [&versions](const std::string& text, const MitmTextMap& resources) {
        models::MitmModuleContent content = parseMitmModule(text, versions.values, resources);
        std::vector<std::string> all = std::move(content.scriptSources);
        all.insert(all.end(), content.scripts.begin(), content.scripts.end());
        return all;
    };
    const std::vector<std::string> before = scriptsOf(versions.before, versions.resourcesBefore);
    const std::unordered_set<std::string> known(before.begin(), before.end());
    for (const std::string& script : scriptsOf(versions.after, versions.resourcesAfter)) {
        if (!known.contains(script))
            return true;
    }
    return false;
}

} // namespace mitm
