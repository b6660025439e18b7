/*
 * Builds the gallery scenes for intercepted HTTP exchanges, the hex dump and the module editor,
 * and drives them to the state to be pictured. Board components hold a state container each,
 * filled in initState with overrides for the core, the stores or the module services, and their
 * windows read from it. The exchange scenes get their data from a core that looks answers up in
 * maps filled before the container exists. The driver functions run on a mounted scene: they let
 * pending work finish, tap by text or label inside one window's rectangle, and wait again. Those
 * rectangles are computed from window sizes, margin and gap, so they must follow the layout of the
 * scene functions.
 */
#include "app/gallery/mitm_scenes.h"

#include "app/application/root_dialog_presenter.h"
#include "app/common/app_state.h"
#include "app/common/network/request.h"
#include "app/core/core_handler_interface.h"
#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/features/connection/views/mitm_exchange_view.h"
#include "app/features/connection/views/mitm_exchanges_view.h"
#include "app/features/connection/views/mitm_hex_view.h"
#include "app/features/connection/views/tracker_info_detail_view.h"
#include "app/features/connection/views/tracker_menu.h"
#include "app/features/mitm/module_editor.h"
#include "app/gallery/gallery_native_library.h"
#include "app/gallery/scene_elements.h"
#include "app/gallery/scene_layout.h"
#include "app/gallery/scene_text_tap.h"
#include "app/gallery/scene_window.h"
#include "app/l10n/app_localizations.h"
#include "app/mitm/mitm_module_reader.h"
#include "app/models/settings/config.h"
#include "app/pages/editor/text_page_builder.h"
#include "app/presentation/dialogs.h"
#include "app/providers/actions/mitm_modules_action.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/build_switches.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/native_lib_provider.h"
#include "app/providers/screen_actions.h"
#include "app/settings/app_path.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/widgets/page_hooks/text_page.h"

#include "lumiq_ui/indicators/illustration_seed_scope.h"

#include "reactive/container.h"

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateless_component.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "reactive/spawn.h"
#include "toolkit/rendering/render_semantics.h"

#include <map>

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;
using toolkit::ComponentPtr;

// Nanoseconds in a second. Being 64-bit, it keeps the products with int seconds from overflowing.
constexpr std::int64_t kSecond = 1'000'000'000;
// 2026-12-19 12:00 UTC.
constexpr std::int64_t kMitmSceneStart = 1'797'768'000 * kSecond;

// A core that answers the capture calls from what the scene put in it.
class MitmSceneCore final : public core::CoreHandlerInterface {
public:
    QCoro::Task<records::Json> invoke(core::CoreMethod method, records::Json arguments,
                                      std::optional<reactive::Milliseconds>) override
    {
        // The three lookups share one pattern: an id that was not filled in gives an empty value
        // rather than an error, so a scene fills only what its windows are meant to show.
        if (method == core::CoreMethod::MitmExchanges) {
            const auto found = lists.find(arguments["id"].get<std::string>());
            co_return found == lists.end() ? records::Json() : found->second.toJson();
        }
        if (method == core::CoreMethod::MitmExchange) {
            const auto found = exchanges.find(arguments["id"].get<std::int64_t>());
            co_return found == exchanges.end() ? records::Json() : found->second.toJson();
        }
        if (method == core::CoreMethod::MitmBody) {
            // The key pairs the exchange id with the side: false is the request body, true the
            // response body.
            const auto found = bodies.find(
                {arguments["id"].get<std::int64_t>(), arguments["response"].get<bool>()});
            co_return found == bodies.end() ? records::Json() : found->second.toJson();
        }
        co_return records::Json();
    }
    QCoro::Task<core::CoreLifecycleResult> start() override
    {
        co_return core::CoreLifecycleResult{};
    }
    QCoro::Task<core::CoreLifecycleResult> restart() override
    {
        co_return core::CoreLifecycleResult{};
    }

    // Lists are keyed by connection id, such as "c1", and exchanges by their own number. Both are
    // filled before the container is made and only read by invoke.
    std::map<std::string, models::MitmExchangeList> lists;
    std::map<std::int64_t, models::MitmExchange> exchanges;
    std::map<std::pair<std::int64_t, bool>, models::MitmBody> bodies;
};

using MitmWindows = std::function<ComponentPtr(reactive::Container&)>;

// Windows over one state container whose core answers from `core`, with interception on and
// the stores in a database in memory.
class MitmBoard final : public toolkit::StatefulComponent {
public:
    // The fill callback runs once, in initState; the windows callback runs at each build and gets
    // the same container.
    MitmBoard(std::function<void(MitmSceneCore&)> fill, MitmWindows windows)
        : m_fill(std::move(fill)), m_windows(std::move(windows))
    {}

    [[nodiscard]] const std::function<void(MitmSceneCore&)>& fill() const { return m_fill; }
    [[nodiscard]] const MitmWindows& windows() const { return m_windows; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::function<void(MitmSceneCore&)> m_fill;
    MitmWindows m_windows;
};

class MitmBoardState final : public toolkit::StateOf<MitmBoard> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        return component().windows()(*m_container);
    }

protected:
    void initState() override
    {
        // The core is filled before the container is created, so a provider that asks it early
        // already finds its answers.
        component().fill()(m_core);
        models::Config config;
        config.patchQueltConfig.mitm.enable = true;
        config.patchQueltConfig.mitm.capture = true;
        auto overrides = providers::buildStartupOverrides(common::AppState{}, config, false);
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        overrides.push_back(providers::coreHandlerProvider.overrideWithValue(&m_core));
        overrides.push_back(providers::mitmFeatureProvider.overrideWithValue(true));
        // The feeds put the in-memory database behind the store providers. Their overrides are
        // moved one by one because the container takes over the whole list.
        for (reactive::Override& feed : m_feeds.overrides())
            overrides.push_back(std::move(feed));
        // The container uses the view's own timers, so that its delays follow the time the drivers
        // advance.
        m_container =
            std::make_unique<reactive::Container>(std::move(overrides), scheduler().timers());
    }

private:
    presentation::Dialogs m_dialogs{*sceneWords()};
    MitmSceneCore m_core;
    // An in-memory database starts empty, so the schema has to be created before the feeds use the
    // connection. The feeds refer to the executor, which is therefore declared before them, and
    // the container comes last to be destroyed first.
    database::Executor m_executor{[] {
        auto connection = database::Connection::open(":memory:");
        database::createSchema(*connection);
        return connection;
    }};
    providers::DatabaseStoreFeeds m_feeds{m_executor, database::logOptimisticFailure};
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> MitmBoard::createState() const
{
    return std::make_unique<MitmBoardState>();
}

// A time relative to the scene's start; negative seconds lie before it. sceneTime(-60) is one
// minute before capture began.
models::DateTime sceneTime(int seconds)
{
    return {kMitmSceneStart + seconds * kSecond, 0};
}

// The id doubles as the start offset: exchange 3 starts three seconds after capture began, so rows
// with rising ids are also in order of time. A status of 0 means no response came, and the
// response size is then 0 instead of 512.
models::MitmExchangeSummary summary(std::int64_t id, std::string method, std::string url,
                                    std::int64_t status, std::int64_t duration)
{
    models::MitmExchangeSummary row;
    row.id = id;
    row.start = sceneTime(int(id));
    row.method = std::move(method);
    row.url = std::move(url);
    row.status = status;
    row.duration = duration;
    row.responseSize = status == 0 ? 0 : 512;
    return row;
}

// A list of the connection "c1", opened before capture began, and the three ways a list is
// empty: capture off, every request made before it, none yet.
void fillExchangeLists(MitmSceneCore& core)
{
    // Capture starts at offset 0, while the window for "c1" shows a connection opened at -60. That
    // minute is what brings up the footer about requests that are not listed.
    models::MitmExchangeList shown;
    shown.capturing = true;
    shown.closed = true;
    shown.since = sceneTime(0);
    shown.exchanges = {summary(1, "GET", "http://api.example.test/api/users?x=1", 200, 120),
                       summary(2, "POST", "http://api.example.test/api/users", 201, 1234),
                       summary(3, "GET", "http://cdn.example.test/assets/logo.png", 304, 8),
                       summary(4, "DELETE", "http://api.example.test/api/users/2", 404, 96)};
    // With status 0 the row has no response, so the error text carries the reason.
    models::MitmExchangeSummary failed =
        summary(5, "GET", "http://api.example.test/slow", 0, 30'000);
    failed.error = "The origin did not answer in time";
    shown.exchanges.push_back(failed);
    core.lists["c1"] = shown;

    // Capturing is left at its default here, which makes this the list with capture off.
    models::MitmExchangeList off;
    off.closed = true;
    core.lists["c2"] = off;

    models::MitmExchangeList missed;
    missed.capturing = true;
    missed.closed = true;
    missed.since = sceneTime(0);
    core.lists["c3"] = missed;

    // This list equals the one for "c3". What differs is the connection: "c3" opened at -60,
    // before capture, and "c4" at 5, after it, so only for "c3" can requests have been missed.
    models::MitmExchangeList none = missed;
    core.lists["c4"] = none;
}

// The start offset is measured on the same clock as the lists' since, and the view tells the empty
// cases apart by comparing them. The mitm flag marks the connection as intercepted.
features::connection::TrackerInfoPtr connectionOpenedAt(std::string id, int seconds)
{
    auto info = std::make_shared<models::TrackerInfo>();
    info->id = std::move(id);
    info->start = sceneTime(seconds);
    info->metadata.mitm = true;
    return info;
}

// The connection's detail, on the tab its exchanges show in once chosen.
ComponentPtr exchangesWindow(reactive::Container& container, QSizeF size,
                             features::connection::TrackerInfoPtr info)
{
    // The actions keep a plain pointer to the container, so the board that owns it must outlive
    // the window.
    auto actions = std::make_shared<const features::connection::TrackerRowActions>(
        features::connection::TrackerRowActions{.container = &container});
    return std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
        .size = size,
        .home = std::make_shared<lumiq::IllustrationSeedScope>(
            7, std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
                   .body = std::make_shared<features::connection::TrackerInfoDetailView>(
                       std::move(info), actions),
                   .title = QString::fromStdString(
                       sceneWords()->details(sceneWords()->connection()))}))});
}

// Draws the picture in code, so the scene needs no image file. The circle of 240 is centred: 60 +
// 240 + 60 = 360 across and 120 + 240 + 120 = 480 down.
std::string pngBytes()
{
    QImage image(360, 480, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the whole area is filled before painting.
    image.fill(QColor(0x2e, 0x7d, 0x6b));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xf5, 0xc5, 0x42));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(60, 120, 240, 240));
    // Painting must be finished before the image is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The bytes go out as base64 because the answer travels as JSON, whose strings cannot hold
// arbitrary binary data such as the PNG.
models::MitmBody bodyOf(const std::string& bytes)
{
    models::MitmBody body;
    body.data = QByteArray::fromStdString(bytes).toBase64().toStdString();
    return body;
}

// Fills what the opened exchanges have in common: status 200, the connection "c1", and a first
// byte at 84 within a duration of 120. The caller changes what differs.
models::MitmExchange exchangeOf(std::int64_t id, std::string method, std::string url,
                                std::string contentType, std::int64_t responseSize)
{
    models::MitmExchange exchange;
    exchange.id = id;
    exchange.start = sceneTime(int(id));
    exchange.method = std::move(method);
    exchange.url = std::move(url);
    exchange.proto = "HTTP/1.1";
    exchange.status = 200;
    exchange.ttfb = 84;
    exchange.duration = 120;
    exchange.connection = "c1";
    exchange.responseSize = responseSize;
    // The headers cover a name with two values and one in lower case, so the view is seen with
    // both.
    exchange.requestHeader = {{"Host", {"api.example.test"}},
                              {"Accept", {"application/json", "text/plain"}},
                              {"accept-language", {"en"}},
                              {"User-Agent", {"scene/1.0"}}};
    // The length header is made from the same number as responseSize, so the two cannot disagree.
    exchange.responseHeader = {{"Content-Type", {std::move(contentType)}},
                               {"Content-Length", {std::to_string(responseSize)}}};
    return exchange;
}

// A rewritten request with its matched rules, and responses in text, as an image and binary.
void fillExchanges(MitmSceneCore& core)
{
    const std::string json = "{\"users\":[{\"id\":1,\"name\":\"Ada\",\"roles\":[\"admin\","
                             "\"dev\"]},{\"id\":2,\"name\":\"Lin\",\"roles\":[]}],"
                             "\"next\":null,\"total\":2}";
    // The exchange carries the rewritten v2 address and keeps the v1 address as the original,
    // matching the first action's text.
    models::MitmExchange rewritten = exchangeOf(1, "GET", "https://api.example.test/v2/users?x=1",
                                                "application/json", std::int64_t(json.size()));
    rewritten.originalUrl = "https://api.example.test/v1/users?x=1";
    // The third action has neither phase nor detail, to show a rule that gives only its kind.
    rewritten.actions = {{"url-rewrite", "request", "/v1/ to /v2/"},
                         {"header-rewrite", "response", "Cache-Control removed"},
                         {"script", "", ""}};
    core.exchanges[1] = rewritten;
    core.bodies[{1, true}] = bodyOf(json);

    const std::string form = "{\"name\":\"Kai\",\"roles\":[\"dev\"]}";
    // The response counts 2 bytes, but no body is stored under {2, true}, so asking for it gives
    // an empty value. This window is meant for the request side, whose body is stored under false.
    models::MitmExchange posted =
        exchangeOf(2, "POST", "https://api.example.test/v2/users", "application/json", 2);
    posted.requestHeader.set("Content-Type", {"application/json"});
    // Header and requestSize both come from the form's length, 30 bytes.
    posted.requestHeader.set("Content-Length", {std::to_string(form.size())});
    posted.requestSize = std::int64_t(form.size());
    core.exchanges[2] = posted;
    core.bodies[{2, false}] = bodyOf(form);

    const std::string png = pngBytes();
    core.exchanges[3] = exchangeOf(3, "GET", "https://cdn.example.test/logo.png", "image/png",
                                   std::int64_t(png.size()));
    core.bodies[{3, true}] = bodyOf(png);

    std::string binary;
    // Since 37 is odd, the 96 values are all different: 0, 37, 74 and so on, wrapping at byte 7,
    // where 259 becomes 3. The mix includes bytes that are not text.
    for (int byte = 0; byte < 96; ++byte)
        binary.push_back(char(byte * 37 % 256));
    core.exchanges[4] = exchangeOf(4, "GET", "https://cdn.example.test/blob",
                                   "application/octet-stream", std::int64_t(binary.size()));
    core.bodies[{4, true}] = bodyOf(binary);
}

// The top of a window, where its tabs are: below them a matched rule's phase reads the same.
QRectF exchangeTabsArea(int index)
{
    // Windows are 400 wide with a gap of 16 after a margin of 16, so index 1 starts at 432 and
    // index 4 at 1680. The gap must equal the one in exchangeDetailScene.
    return {16 + index * (kExchangeDetailWindowSize.width() + 16), 16,
            kExchangeDetailWindowSize.width(), 140};
}

models::MitmBodyContent partlyRecordedBody()
{
    models::MitmBodyContent content;
    const std::string json =
        "{\"users\":[{\"id\":1,\"name\":\"Ada\"},{\"id\":2,\"name\":\"Lin\"}]}";
    // Twelve copies of 55 bytes plus the 4 below make 664 bytes: 42 rows at 16 to a row, 83 at 8.
    for (int copy = 0; copy < 12; ++copy)
        content.bytes += json;
    // The length is given because the literal starts with a zero byte; without it the string would
    // be empty.
    content.bytes += std::string("\x00\x01\x7f\xff", 4);
    content.truncated = true;
    return content;
}

// The dump in a window of its own width, on a state container of its own.
class HexDumpBoard final : public toolkit::StatefulComponent {
public:
    explicit HexDumpBoard(double width) : m_width(width) {}
    [[nodiscard]] double width() const { return m_width; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    double m_width;
};

// The body is handed straight to the view, so this board needs no core or stores, only dialogs and
// a container.
class HexDumpBoardState final : public toolkit::StateOf<HexDumpBoard> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
            .size = {component().width(), 480},
            .home = std::make_shared<features::connection::MitmHexView>(
                *m_container, QStringLiteral("Response body"), partlyRecordedBody())});
    }

protected:
    void initState() override
    {
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        m_container = std::make_unique<reactive::Container>(std::move(overrides));
    }

private:
    presentation::Dialogs m_dialogs{*sceneWords()};
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> HexDumpBoard::createState() const
{
    return std::make_unique<HexDumpBoardState>();
}

// Keeps the context of the page it is, for an editor to be opened over it.
class ContextProbe final : public toolkit::StatelessComponent {
public:
    explicit ContextProbe(toolkit::BuildContext** slot) : m_slot(slot) {}
    // Writes the context out at each build. The slot belongs to the board's state, and the context
    // is usable only while this page stays mounted.
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        *m_slot = &context;
        return toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt);
    }

private:
    toolkit::BuildContext** m_slot;
};

// A window over the real module store of a temporary data folder, the real editor page and
// questions asked on its navigator.
class ModuleEditorBoard final : public toolkit::StatefulComponent {
public:
    // The index is the board's slot in an array of two, so it must be 0 or 1.
    explicit ModuleEditorBoard(int index) : m_index(index) {}
    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    int m_index;
};

class ModuleEditorBoardState;
// Lets the driver reach the mounted states, which a component does not expose. A slot is null
// while its board is not mounted, and since the array is shared by the process, one scene at a
// time can use it.
std::array<ModuleEditorBoardState*, 2>& moduleEditorBoards()
{
    static std::array<ModuleEditorBoardState*, 2> boards{};
    return boards;
}

class ModuleEditorBoardState final : public toolkit::StateOf<ModuleEditorBoard> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<SceneAppWindow>(
            SceneAppWindowOptions{.size = kModuleEditorWindowSize,
                                  .home = std::make_shared<ContextProbe>(&m_page),
                                  .navigator = m_navigator});
    }

    // Opens the editor on a new module with the edit to apply to its text. Before the first build
    // there is no page context, and the call then does nothing.
    void open(std::function<std::string(const std::string&)> edit)
    {
        if (m_page)
            features::mitm::moduleEditorOpener (*m_container)(
                *m_page, providers::MitmModuleEditorRequest{std::nullopt, std::move(edit), {}});
    }

protected:
    void initState() override
    {
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        overrides.push_back(providers::appPathProvider.overrideWithValue(&m_paths));
        overrides.push_back(providers::nativeLibProvider.overrideWithValue(&m_library));
        overrides.push_back(
            page_hooks::textPageProvider.overrideWithValue(editor_page::textPageBuilder()));
        for (reactive::Override& feed : m_feeds.overrides())
            overrides.push_back(std::move(feed));
        m_container =
            std::make_unique<reactive::Container>(std::move(overrides), scheduler().timers());
        // The global state and the screen actions need the finished container, so they are
        // connected after it is made.
        m_global.setContainer(*m_container);
        m_container->notifier(providers::screenActionsProvider)
            ->setState({.mitmModules = &m_action});
        // The presenter uses the same navigator key as the window in build, so questions appear
        // inside this board's window and not in its neighbour's.
        m_dialogs.setPresenter(std::make_shared<application::RootDialogPresenter>(m_navigator));
        reactive::spawn(m_library.init(), "gallery support library");
        // Registered last, when the container that open() dereferences exists.
        moduleEditorBoards()[std::size_t(component().index())] = this;
    }
    // Clears the slot so that the driver cannot reach a state that is gone.
    void dispose() override { moduleEditorBoards()[std::size_t(component().index())] = nullptr; }

private:
    // Declared first because the paths below read its location, and destroyed last, which removes
    // the folder after its users are gone. Each board has its own folder and database, so the two
    // editors share no modules.
    QTemporaryDir m_home;
    settings::AppPath m_paths{[this] {
        settings::PlatformFolders folders;
        folders.applicationSupport = [path = m_home.path()] { return std::optional(path); };
        folders.applicationCache = [path = m_home.path()] { return std::optional(path); };
        return folders;
    }()};
    database::Executor m_executor{[] {
        auto connection = database::Connection::open(":memory:");
        database::createSchema(*connection);
        return connection;
    }};
    providers::DatabaseStoreFeeds m_feeds{m_executor, database::logOptimisticFailure};
    presentation::Dialogs m_dialogs{*sceneWords()};
    providers::GlobalState m_global{m_dialogs};
    network::Request m_request{
        {.proxyState = {}, .userAgent = [] { return std::string("scene"); }}};
    // The action refers to the store, the request and the global state, so it has to follow them
    // in this order of members.
    providers::MitmModulesAction m_action{{.store = m_feeds.mitmModules(),
                                           .request = m_request,
                                           .modulesDir = m_paths.mitmModulesPath(),
                                           .resourcesDir = m_paths.mitmResourcesPath(),
                                           .global = m_global}};
    core::NativeLib m_library{[] { return std::make_unique<GalleryNativeLibrary>(); }};
    toolkit::GlobalKey m_navigator;
    toolkit::BuildContext* m_page = nullptr;
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> ModuleEditorBoard::createState() const
{
    return std::make_unique<ModuleEditorBoardState>();
}

// The pattern matches the banner address at its end or before a query: /banner and /banner?x=1 are
// rejected, /banner2 is not. The line must be one that insertModuleLine accepts, as its result is
// used directly.
std::string withRejectRule(const std::string& text)
{
    return *mitm::insertModuleLine(text, "URL Rewrite",
                                   R"(^https://ads\.example\.test/banner(\?|$) reject)");
}

// The two literals join into one line of the module. Having a script is what makes saving this
// module raise the question.
std::string withScript(const std::string& text)
{
    return *mitm::insertModuleLine(
        text, "Script",
        R"(users = type=http-response,pattern=^https://api\.example\.test/users,)"
        "script-path=users.js");
}

// Where the node named `label` lies inside `area`, by its label or tooltip.
std::optional<QRectF> semanticsIn(toolkit::RenderObject& at, const QString& label,
                                  const QRectF& area)
{
    if (auto* node = dynamic_cast<toolkit::RenderSemantics*>(&at);
        node && (node->semantics()->label == label || node->semantics()->tooltip == label)) {
        const QRectF bounds = node->transformTo(nullptr).mapRect(QRectF(QPointF(), node->size()));
        if (area.contains(bounds.center()))
            return bounds;
    }
    std::optional<QRectF> found;
    // Children cannot stop the visit, so the check skips the remaining ones once a match is found.
    at.visitChildren([&](toolkit::RenderObject& child) {
        if (!found)
            found = semanticsIn(child, label, area);
    });
    return found;
}

} // namespace

// The indices follow the order from left to right, which the driver's rectangles rely on.
ComponentPtr moduleEditorScene()
{
    return sceneWindowRow(
        {std::make_shared<ModuleEditorBoard>(0), std::make_shared<ModuleEditorBoard>(1)}, 16);
}

// The scene must already be mounted in the view, because the boards are dereferenced. The second
// window is saved first, then the first is edited and left, so both end with a question open.
void askTheModuleEditorsQuestions(toolkit::HeadlessView& view)
{
    // Despite its name this is a general wait; here it gives the pages and the native library time
    // to get ready.
    letTheExchangesLoad(view);
    std::array<ModuleEditorBoardState*, 2>& boards = moduleEditorBoards();
    boards[0]->open(withRejectRule);
    boards[1]->open(withScript);
    letTheExchangesLoad(view);
    view.advance(1s);
    // The second window starts at 16 + 480 + 16 = 512 and ends at 992.
    const QRectF second(16 + kModuleEditorWindowSize.width() + 16, 16,
                        kModuleEditorWindowSize.width(), kModuleEditorWindowSize.height());
    if (const std::optional<QRectF> save = semanticsIn(
            view.root().renderView(), QString::fromStdString(sceneWords()->save()), second))
        view.tap(save->center());
    letTheExchangesLoad(view);
    view.advance(1s);
    const QRectF first(16, 16, kModuleEditorWindowSize.width(), kModuleEditorWindowSize.height());
    // A comment typed at the end of the text gives the page something to lose.
    view.tap({first.left() + 200, first.top() + 240});
    // Each character is sent as its own key press, and the text argument is what carries it, since
    // the key code is unknown.
    for (const QChar letter : QStringLiteral("# ads"))
        view.pressKey(Qt::Key_unknown, {}, QString(letter));
    view.advance(1s);
    // Leaving with unsaved text brings up the question. If no Back node lies in this window, no
    // tap is made.
    if (const std::optional<QRectF> back =
            semanticsIn(view.root().renderView(), QStringLiteral("Back"), first))
        view.tap(back->center());
    letTheExchangesLoad(view);
    view.advance(1s);
}

ComponentPtr exchangesScene()
{
    // The offsets decide what each list says: -60 is before capture began and 5 is after it.
    return std::make_shared<MitmBoard>(fillExchangeLists, [](reactive::Container& container) {
        return sceneWindowRow(
            {exchangesWindow(container, {480, 720}, connectionOpenedAt("c1", -60)),
             exchangesWindow(container, {300, 560}, connectionOpenedAt("c2", 0)),
             exchangesWindow(container, {300, 560}, connectionOpenedAt("c3", -60)),
             exchangesWindow(container, {300, 560}, connectionOpenedAt("c4", 5))},
            16);
    });
}

void letTheExchangesLoad(toolkit::HeadlessView& view)
{
    // Finished work is taken in first, so the 600 ms that follow run on its results.
    letTheWorkArrive();
    view.advance(600ms);
}

void openTheExchangeLists(toolkit::HeadlessView& view)
{
    letTheExchangesLoad(view);
    const QString tab = QString::fromStdString(sceneWords()->httpRequests());
    double left = 16;
    // The widths repeat those of exchangesScene in the same order, giving left edges of 16, 512,
    // 828 and 1144. Changing one place means changing both.
    for (const double width : {480.0, 300.0, 300.0, 300.0}) {
        tapSceneText(view, tab, {left, 16, width, 140});
        left += width + 16;
    }
    letTheExchangesLoad(view);
}

ComponentPtr exchangeDetailScene()
{
    return std::make_shared<MitmBoard>(fillExchanges, [](reactive::Container& container) {
        std::vector<ComponentPtr> windows;
        // Exchange 1 appears twice, first for its overview and then for its text response. The
        // order matters to openTheExchangeSides, which picks tabs by window position.
        for (const std::int64_t id : {1, 2, 1, 3, 4})
            windows.push_back(std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                .size = kExchangeDetailWindowSize,
                .home = std::make_shared<features::connection::MitmExchangeView>(
                    container, id, nullptr, std::vector<models::MitmModule>{})}));
        return sceneWindowRow(std::move(windows), 16);
    });
}

void openTheExchangeSides(toolkit::HeadlessView& view)
{
    letTheExchangesLoad(view);
    const QString request = QString::fromStdString(sceneWords()->request());
    const QString response = QString::fromStdString(sceneWords()->response());
    // The window at index 0 is not tapped, so it stays on the overview.
    tapSceneText(view, request, exchangeTabsArea(1));
    for (const int window : {2, 3, 4})
        tapSceneText(view, response, exchangeTabsArea(window));
    letTheExchangesLoad(view);
}

ComponentPtr hexDumpScene()
{
    // The widths, the gap of 24 and the margins add up to kHexDumpSceneSize: 32 + 640 + 24 + 360 =
    // 1056.
    return sceneWindowRow(
        {std::make_shared<HexDumpBoard>(640), std::make_shared<HexDumpBoard>(360)}, 24);
}

} // namespace ui::gallery
