#include "tests/layers/service_lookups.h"
#include "tests/layers/source_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string>
#include <string_view>
#include <tuple>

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

// What the composition root hands on by reference instead: gone from app/, and kept gone.
constexpr std::array<Accessor, 3> kRetiredAccessors = {{
    {"XboardConfig::current(", "xbpanel::XboardConfig::current()"},
    {"currentMessages(", "presentation::currentMessages()"},
    {"AppLocalizations::current(", "l10n::AppLocalizations::current()"},
}};

// What is still installed process-wide, as the installation names it; "T" is the mechanism's
// own definition.
constexpr std::array<std::string_view, 5> kInstalledServices = {
    "common::CommonPrint", "CommonPrint", "xbpanel::SentryBootstrap", "SentryBootstrap", "T"};

constexpr std::array<std::string_view, 2> kInstallations = {"Installation<", "installed<"};

bool isIdentifierCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether the match at `at` is the call itself: it must not continue a longer name
// (`mycommon::appPath(`) nor be a member (`paths.installed<`); a namespace before an unqualified
// entry of the table (`common::installed<`) is part of the same call.
bool startsACall(std::string_view code, std::size_t at)
{
    const char before = at == 0 ? ' ' : code[at - 1];
    return before == ':' || (!isIdentifierCharacter(before) && before != '.' && before != '>');
}

template <std::size_t N>
std::string_view accessorIn(std::string_view code, const std::array<Accessor, N>& accessors)
{
    for (const Accessor& accessor : accessors) {
        for (std::size_t at = code.find(accessor.call); at != std::string_view::npos;
             at = code.find(accessor.call, at + 1)) {
            if (startsACall(code, at))
                return accessor.shown;
        }
    }
    return {};
}

// The first installation of a service that is no longer installed, as "common::Installation<X>".
std::string foreignInstallationIn(std::string_view code)
{
    for (const std::string_view installation : kInstallations) {
        for (std::size_t at = code.find(installation); at != std::string_view::npos;
             at = code.find(installation, at + 1)) {
            if (!startsACall(code, at))
                continue;
            const std::size_t from = at + installation.size();
            const std::size_t to = code.find('>', from);
            const std::string_view service = code.substr(
                from, to == std::string_view::npos ? std::string_view::npos : to - from);
            if (std::find(kInstalledServices.begin(), kInstalledServices.end(), service) ==
                kInstalledServices.end())
                return "common::" + std::string(installation) + std::string(service) + ">";
        }
    }
    return {};
}

template <typename Find>
void checkFile(const fs::path& root, const fs::path& path, const Find& find,
               std::vector<ServiceLookup>& out)
{
    const std::string file = path.lexically_relative(root).generic_string();
    std::ifstream stream(path);
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        const std::string found = find(codeOf(line));
        if (!found.empty())
            out.push_back({file, number, found});
    }
}

template <typename Find>
void checkFolder(const fs::path& root, const fs::path& folder, const Find& find,
                 std::vector<ServiceLookup>& out)
{
    if (!fs::is_directory(folder))
        return;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && isSourceFile(entry.path()))
            checkFile(root, entry.path(), find, out);
    }
}

void sortByPlace(std::vector<ServiceLookup>& lookups)
{
    std::sort(lookups.begin(), lookups.end(), [](const auto& a, const auto& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
}

} // namespace

std::string describe(const ServiceLookup& lookup)
{
    return lookup.file + ":" + std::to_string(lookup.line) + ": calls " + lookup.accessor +
           ": screens take their services from the container";
}

std::vector<ServiceLookup> findServiceLookups(const fs::path& root)
{
    const auto find = [](std::string_view code) {
        return std::string(accessorIn(code, kAccessors));
    };
    std::vector<ServiceLookup> lookups;
    for (const std::string_view folder : kScreenFolders)
        checkFolder(root, root / folder, find, lookups);
    sortByPlace(lookups);
    return lookups;
}

std::string describeRetired(const ServiceLookup& lookup)
{
    return lookup.file + ":" + std::to_string(lookup.line) + ": calls " + lookup.accessor +
           ": the composition root hands this on by reference";
}

std::vector<ServiceLookup> findRetiredLookups(const fs::path& root)
{
    const auto find = [](std::string_view code) {
        const std::string_view retired = accessorIn(code, kRetiredAccessors);
        return retired.empty() ? foreignInstallationIn(code) : std::string(retired);
    };
    std::vector<ServiceLookup> lookups;
    checkFolder(root, root / "app", find, lookups);
    sortByPlace(lookups);
    return lookups;
}

} // namespace layers
