#include "tests/layers/service_lookups.h"
#include "tests/layers/source_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string_view>

namespace layers {

namespace {

namespace fs = std::filesystem;

// The folders whose code gets everything from the reactive container.
constexpr std::array<std::string_view, 6> kScreenFolders = {
    "app/ui",          "app/widgets", "app/features", "app/views", "app/xboard/view_models",
    "app/xboard/pages"};

// What reaches a process-wide service by name, as written in a call and as reported. Matched
// qualified, so that a screen's own member of the same name (`m_paths.appPath()`) is not taken
// for one.
struct Accessor {
    std::string_view call;
    std::string_view shown;
};

constexpr std::array<Accessor, 7> kAccessors = {{
    {"installed<", "common::installed<T>()"},
    {"Installation<", "common::Installation<T>"},
    {"presentation::dialogs(", "presentation::dialogs()"},
    {"common::commonPrint(", "common::commonPrint()"},
    {"XboardConfig::current(", "xbpanel::XboardConfig::current()"},
    {"presentation::currentMessages(", "presentation::currentMessages()"},
    {"AppLocalizations::current(", "l10n::AppLocalizations::current()"},
}};

bool isIdentifierCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The first accessor the code calls, if any. A match must not continue a longer name
// (`mycommon::appPath(`) nor be a member (`paths.installed<`); a namespace before an unqualified
// entry of the table (`common::installed<`) is part of the same call.
std::string_view accessorIn(std::string_view code)
{
    for (const Accessor& accessor : kAccessors) {
        for (std::size_t at = code.find(accessor.call); at != std::string_view::npos;
             at = code.find(accessor.call, at + 1)) {
            const char before = at == 0 ? ' ' : code[at - 1];
            if (before == ':' || (!isIdentifierCharacter(before) && before != '.' && before != '>'))
                return accessor.shown;
        }
    }
    return {};
}

void checkFile(const fs::path& root, const fs::path& path, std::vector<ServiceLookup>& out)
{
    const std::string file = path.lexically_relative(root).generic_string();
    std::ifstream stream(path);
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        const std::string_view accessor = accessorIn(codeOf(line));
        if (!accessor.empty())
            out.push_back({file, number, std::string(accessor)});
    }
}

} // namespace

std::string describe(const ServiceLookup& lookup)
{
    return lookup.file + ":" + std::to_string(lookup.line) + ": calls " + lookup.accessor +
           ": screens take their services from the container";
}

std::vector<ServiceLookup> findServiceLookups(const fs::path& root)
{
    std::vector<ServiceLookup> lookups;
    for (const std::string_view folder : kScreenFolders) {
        const fs::path path = root / folder;
        if (!fs::is_directory(path))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(path)) {
            if (entry.is_regular_file() && isSourceFile(entry.path()))
                checkFile(root, entry.path(), lookups);
        }
    }
    std::sort(lookups.begin(), lookups.end(), [](const auto& a, const auto& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return lookups;
}

} // namespace layers
