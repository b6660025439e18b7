#include "tests/layers/include_layers.h"
#include "tests/layers/source_text.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <string_view>

namespace layers {

namespace {

namespace fs = std::filesystem;

// The libraries read, and the order the top-level build file adds them in: a library may
// include only itself and those before it. The helper stands apart (below).
constexpr std::array<std::string_view, 7> kLibraryOrder = {
    "reactive", "toolkit", "lumiq_ui", "xboard_sdk", "app", "standin", "runner"};
constexpr std::array<std::string_view, 6> kScanned = {"app",      "toolkit",    "lumiq_ui",
                                                      "reactive", "xboard_sdk", "helper"};
constexpr std::string_view kHelper = "helper";
// The one header the helper shares with the application: its wire constants.
constexpr std::string_view kHelperShared = "helper/include/";

// Folders of one library in the order their build files add them, lowest first; "." stands
// for the files directly in the parent folder. Folders in one group are one layer: they may
// include each other (the enum headers and the models include each other's records). Every
// folder of app/ and of the UI kit that holds sources has its place here, and so has every
// top-level folder of the toolkit and the panel SDK (findUnlistedFolders); deeper in those an
// unlisted folder is not ordered.
struct FolderOrder {
    std::string_view parent;
    std::vector<std::vector<std::string_view>> layers;
};

const std::vector<FolderOrder>& folderOrders()
{
    static const std::vector<FolderOrder> orders = {
        {"app", {{"models", "enum"}, {"l10n"},     {"common"},  {"mitm"},    {"settings"},
                 {"profile_build"},  {"database"}, {"core"},    {"plugins"}, {"presentation"},
                 {"providers"},      {"ui"},       {"manager"}, {"widgets"}, {"features"},
                 {"views"},          {"pages"},    {"xboard"},  {"."},       {"application"},
                 {"startup"},        {"gallery"}}},
        {"app/common", {{".", "system", "platform"}, {"network"}, {"fonts"}, {"qr"}}},
        {"app/settings", {{"."}, {"platform"}}},
        {"app/database",
         {{"sql"}, {"holders", "schema"}, {"migrations", "rows"}, {"stores"}, {"."}, {"backup"}}},
        {"app/core", {{".", "desktop", "native"}, {"platform"}}},
        {"app/core/native", {{"."}, {"platform"}}},
        {"app/l10n", {{"generator", "intl"}, {"."}}},
        {"app/models",
         {{"record"},
          {"common", "core", "mitm", "profile", "quelt_config", "record_filter"},
          {"changelog", "ip_quality", "settings"}}},
        {"app/plugins",
         {{"channel", "connectivity", "process"}, {"proxy", "tray", "wifi_ssid", "window"}}},
        {"app/plugins/connectivity", {{"."}, {"platform"}}},
        {"app/plugins/proxy", {{"."}, {"native"}}},
        {"app/plugins/proxy/native", {{"."}, {"platform"}}},
        {"app/plugins/wifi_ssid", {{"."}, {"native"}}},
        {"app/plugins/wifi_ssid/native", {{"."}, {"platform"}}},
        {"app/providers", {{".", "actions"}}},
        {"app/ui", {{".", "scaffold"}, {"dialogs"}}},
        {"app/widgets",
         {{"code_editor", "fonts", "group_tabs", "icons", "page_hooks", "palette", "polling",
           "proxy", "qr", "records", "time", "update"}}},
        {"app/features",
         {{"connection", "editor", "profiles", "proxy_filters"},
          {"mitm"},
          {"form"},
          {"settings_rows"},
          {"config_pages"},
          {"ip_quality"}}},
        {"app/features/connection", {{"."}, {"views"}}},
        {"app/views",
         {{"about", "backup_and_restore", "config", "connection", "developer", "disclaimer",
           "general", "hotkey", "navigation", "network", "profiles", "proxies", "resources",
           "theme", "tools"},
          {"dns_queries", "logs"},
          {"dashboard"}}},
        {"app/views/dashboard", {{".", "cards"}}},
        {"app/views/profiles", {{"custom", "extend"}}},
        {"app/views/theme", {{"font_family", "preview"}, {"."}}},
        {"app/views/profiles/custom",
         {{"."},
          {"members"},
          {"dialers", "icon", "providers", "proxies", "rules"},
          {"groups"},
          {"page"}}},
        {"app/pages", {{"editor", "home", "init_error"}}},
        {"app/xboard",
         {{"config"},
          {"l10n"},
          {"models"},
          {"util"},
          {"services"},
          {"storage"},
          {"client"},
          {"sync"},
          {"providers"},
          {"module"},
          {"view_models"},
          {"widgets"},
          {"pages"},
          {"shell"},
          {"tools"}}},
        {"app/xboard/services",
         {{".", "crash_reports"},
          {"endpoints"},
          {"subscription"},
          {"recovery"},
          {"update"},
          {"support_chat"}}},
        {"app/xboard/pages",
         {{"legal"}, {"about"}, {"orders"}, {"invite"}, {"plans"}, {"settings"}, {"tutorials"}}},
        {"app/xboard/shell",
         {{"adapters"}, {"sheets"}, {"notices"}, {"welcome"}, {"chrome"}, {".", "tabs"}}},
        // The tabs read what the shell hands them, and the shell builds the tabs.
        {"app/xboard/shell/tabs", {{"home", "mine"}, {"nodes"}}},
        {"app/startup", {{"first_frame"}, {".", "platform"}, {"desktop"}}},
        {"xboard_sdk", {{"core"}, {"api"}, {"panels"}, {"adapters"}, {"."}}},
        {"toolkit",
         {{"physics"},
          {"animation"},
          {"foundation"},
          {"scheduler"},
          {"painting", "gestures"},
          {"rendering"},
          {"widgets"},
          {"host"},
          {"gallery"}}},
        // The kit's widgets below its page chrome lean on each other: buttons take their dialog
        // look from the popups and popups their press from the buttons, routes wait for the
        // sheets covering them and sheets are routes.
        {"lumiq_ui",
         {{"hct"},
          {"kit", "theme"},
          {"motion"},
          {"shapes"},
          {"icons"},
          {"sliver_list"},
          {"controls", "glass", "goo", "indicators", "inputs", "navigation", "popup", "press",
           "scroll", "sheet", "tonal"},
          {"toggles"},
          {"lists"},
          {"chrome"},
          {"container"},
          {"app"},
          {"gallery"}}},
        {"lumiq_ui/kit", {{"."}, {"platform"}}},
    };
    return orders;
}

// Every folder below these, at any depth, must be listed in its parent's order.
constexpr std::array<std::string_view, 2> kFullyOrdered = {"app", "lumiq_ui"};
// The libraries whose top-level folders must be listed in their order.
constexpr std::array<std::string_view, 2> kOrderedAtTop = {"toolkit", "xboard_sdk"};
// The folders of a platform/ folder (linux/, win/, ...) are alternatives the build file picks
// one of, so they are not ordered against each other.
constexpr std::string_view kPlatformVariants = "platform";

// Where the toolkit, the kit and Qt Widgets may be included: the screens' folders, the
// panel's shell and pages, the program's entry that starts them, and the kit itself apart from
// its colour engine.
constexpr std::array<std::string_view, 13> kScreenFolders = {"app/application/",
                                                             "app/manager/",
                                                             "app/ui/",
                                                             "app/widgets/",
                                                             "app/features/",
                                                             "app/views/",
                                                             "app/pages/",
                                                             "app/xboard/widgets/",
                                                             "app/xboard/shell/",
                                                             "app/xboard/pages/",
                                                             "app/startup/",
                                                             "app/gallery/",
                                                             "runner/"};

// The kit's colour engine needs no toolkit, so state code may compute colour schemes with it.
constexpr std::string_view kColourEngine = "lumiq_ui/hct/";

struct Include {
    std::string path;
    bool angled = false;
};

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

std::string_view firstSegment(std::string_view path)
{
    return path.substr(0, path.find('/'));
}

std::optional<Include> parseInclude(std::string_view line)
{
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string_view::npos || line[at] != '#')
        return std::nullopt;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string_view::npos || !startsWith(line.substr(at), "include"))
        return std::nullopt;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string_view::npos || (line[at] != '"' && line[at] != '<'))
        return std::nullopt;
    const char close = line[at] == '"' ? '"' : '>';
    const std::size_t end = line.find(close, at + 1);
    if (end == std::string_view::npos)
        return std::nullopt;
    return Include{std::string(line.substr(at + 1, end - at - 1)), line[at] == '<'};
}

std::optional<std::size_t> libraryRank(std::string_view library)
{
    const auto found = std::find(kLibraryOrder.begin(), kLibraryOrder.end(), library);
    if (found == kLibraryOrder.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - kLibraryOrder.begin());
}

bool isProjectLibrary(std::string_view name)
{
    return name == kHelper || libraryRank(name).has_value();
}

std::string_view folderOf(const FolderOrder& order, std::string_view path)
{
    const std::string_view inside = path.substr(order.parent.size() + 1);
    return inside.find('/') == std::string_view::npos ? std::string_view(".")
                                                      : firstSegment(inside);
}

std::optional<std::size_t> layerOf(const FolderOrder& order, std::string_view folder)
{
    for (std::size_t rank = 0; rank < order.layers.size(); ++rank) {
        const auto& layer = order.layers[rank];
        if (std::find(layer.begin(), layer.end(), folder) != layer.end())
            return rank;
    }
    return std::nullopt;
}

bool isInside(std::string_view path, std::string_view folder)
{
    return startsWith(path, folder) && path.size() > folder.size() && path[folder.size()] == '/';
}

std::optional<std::string> folderReason(std::string_view file, std::string_view target)
{
    for (const FolderOrder& order : folderOrders()) {
        if (!isInside(file, order.parent) || !isInside(target, order.parent))
            continue;
        const std::string_view from = folderOf(order, file);
        const std::string_view to = folderOf(order, target);
        const auto fromLayer = layerOf(order, from);
        const auto toLayer = layerOf(order, to);
        if (fromLayer && toLayer && *toLayer > *fromLayer)
            return "upward include: " + std::string(order.parent) + "/" + std::string(from) +
                   " is built before " + std::string(order.parent) + "/" + std::string(to);
    }
    return std::nullopt;
}

std::optional<std::string> projectReason(std::string_view file, std::string_view target)
{
    const std::string_view from = firstSegment(file);
    const std::string_view to = firstSegment(target);
    if (from == kHelper && to != kHelper)
        return std::string("the helper includes nothing outside helper/");
    if (to == kHelper && from != kHelper && !startsWith(target, kHelperShared))
        return "only " + std::string(kHelperShared) + " is shared with the helper";
    if (to == kHelper || from == kHelper)
        return std::nullopt;
    if (*libraryRank(to) > *libraryRank(from))
        return "upward include: " + std::string(from) + " is built before " + std::string(to);
    return folderReason(file, target);
}

bool isWidgetsInclude(const Include& include, const std::set<std::string>& widgetHeaders)
{
    return include.angled &&
           (startsWith(include.path, "QtWidgets") || widgetHeaders.contains(include.path));
}

bool inScreens(std::string_view file)
{
    return std::any_of(kScreenFolders.begin(), kScreenFolders.end(),
                       [&](std::string_view folder) { return startsWith(file, folder); });
}

std::optional<std::string> uiReason(std::string_view file, const Include& include,
                                    const std::set<std::string>& widgetHeaders)
{
    if (inScreens(file))
        return std::nullopt;
    if (isWidgetsInclude(include, widgetHeaders)) {
        if (startsWith(file, "toolkit/host/"))
            return std::nullopt;
        return std::string("Qt Widgets below the screens");
    }
    if (include.angled)
        return std::nullopt;
    const std::string_view to = firstSegment(include.path);
    if ((to != "toolkit" && to != "lumiq_ui") || startsWith(include.path, kColourEngine))
        return std::nullopt;
    const std::string_view from = firstSegment(file);
    if (from == "toolkit" || (from == "lumiq_ui" && !startsWith(file, kColourEngine)))
        return std::nullopt;
    return "the " + std::string(to) + " below the screens";
}

void checkFile(const fs::path& root, const fs::path& path,
               const std::set<std::string>& widgetHeaders, std::vector<IncludeViolation>& out)
{
    const std::string file = path.lexically_relative(root).generic_string();
    std::ifstream stream(path);
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        const auto include = parseInclude(line);
        if (!include)
            continue;
        std::optional<std::string> reason = uiReason(file, *include, widgetHeaders);
        if (!reason && !include->angled && isProjectLibrary(firstSegment(include->path)))
            reason = projectReason(file, include->path);
        if (reason)
            out.push_back({file, number, include->path, *reason});
    }
}

} // namespace

std::string describe(const IncludeViolation& violation)
{
    return violation.file + ":" + std::to_string(violation.line) + ": includes \"" +
           violation.include + "\": " + violation.reason;
}

std::vector<IncludeViolation> findIncludeViolations(const fs::path& root,
                                                    const std::set<std::string>& widgetHeaders)
{
    std::vector<IncludeViolation> violations;
    for (const std::string_view library : kScanned) {
        const fs::path folder = root / library;
        if (!fs::is_directory(folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && isSourceFile(entry.path()))
                checkFile(root, entry.path(), widgetHeaders, violations);
        }
    }
    std::sort(violations.begin(), violations.end(), [](const auto& a, const auto& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return violations;
}

namespace {

bool holdsSources(const fs::path& folder)
{
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && isSourceFile(entry.path()))
            return true;
    }
    return false;
}

const FolderOrder* orderOf(std::string_view parent)
{
    for (const FolderOrder& order : folderOrders()) {
        if (order.parent == parent)
            return &order;
    }
    return nullptr;
}

enum class Depth { TopOnly, All };

void checkFolder(const fs::path& root, const fs::path& folder, Depth depth,
                 std::vector<std::string>& out)
{
    const std::string parent = folder.lexically_relative(root).generic_string();
    const FolderOrder* order = orderOf(parent);
    const bool variants = folder.filename() == kPlatformVariants;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_directory() || !holdsSources(entry.path()))
            continue;
        const std::string child = entry.path().filename().string();
        if (!variants && (!order || !layerOf(*order, child)))
            out.push_back(parent + "/" + child);
        if (depth == Depth::All)
            checkFolder(root, entry.path(), depth, out);
    }
}

} // namespace

std::vector<std::string> findUnlistedFolders(const fs::path& root)
{
    std::vector<std::string> unlisted;
    for (const std::string_view ordered : kFullyOrdered) {
        const fs::path folder = root / ordered;
        if (fs::is_directory(folder))
            checkFolder(root, folder, Depth::All, unlisted);
    }
    for (const std::string_view library : kOrderedAtTop) {
        if (fs::is_directory(root / library))
            checkFolder(root, root / library, Depth::TopOnly, unlisted);
    }
    std::sort(unlisted.begin(), unlisted.end());
    return unlisted;
}

std::set<std::string> headersIn(const fs::path& folder)
{
    std::set<std::string> names;
    if (!fs::is_directory(folder))
        return names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file())
            names.insert(entry.path().filename().string());
    }
    return names;
}

} // namespace layers
