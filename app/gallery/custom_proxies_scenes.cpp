/*
 * Shows the custom proxies page in four windows and the proxy editor in eight, over an in-memory
 * database and a scripted core that answers without a real one running. The list windows hold the
 * page itself, while the editor windows start on a blank home whose build context is recorded, so
 * that the driver can open an editor from it. A scene has to be built and mounted before its
 * driver runs, because the drivers reach windows through global keys and recorded contexts. The
 * editor driver then works in stages, letting time and background work pass between them, as each
 * stage acts on what the one before has opened.
 */
#include "app/gallery/custom_proxies_scenes.h"

#include "app/core/core_handler_interface.h"
#include "app/database/sql/connection.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/features/form/form_page.h"
#include "app/gallery/list_page_scene_act.h"
#include "app/gallery/page_scene_frame.h"
#include "app/gallery/scene_database.h"
#include "app/gallery/scene_elements.h"
#include "app/gallery/scene_window.h"
#include "app/providers/core_handler_provider.h"
#include "app/views/profiles/custom/proxies/custom_proxies_view.h"
#include "app/views/profiles/custom/proxies/proxy_editor_sheet.h"
#include "app/views/profiles/custom/proxies/share_link_dialog.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/kit/keyed_subtree.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;
using records::Json;
using toolkit::ComponentPtr;

// The scene's proxies; the core refuses the one named "broken-trojan".
Json sceneProxies()
{
    // ProxiesWorld numbers these from 1 in this order, and kCustomProxiesEditorWindows refers to
    // them by that number: 1 is the ss proxy, 2 the vmess one and 7 the easytier one. A proxy
    // inserted earlier in the list shifts those ids, so add new ones at the end.
    return Json::array({
        {{"name", "🇭🇰 Hong Kong 01"},
         {"type", "ss"},
         {"server", "hk1.example.net"},
         {"port", 8388}},
        {{"name", "🇭🇰 Hong Kong 02"},
         {"type", "vmess"},
         {"server", "hk2.example.net"},
         {"port", 443},
         {"uuid", "b831381d-6324-4d53-ad4f-8cda48b30811"},
         {"alterId", 0},
         {"cipher", "auto"},
         {"network", "ws"},
         {"ws-opts",
          {{"path", "/ray"},
           {"headers",
            {{"Host", "cdn.example.net"},
             {"User-Agent", "Mozilla/5.0"},
             {"X-Forwarded-For", Json::array({"10.0.0.1", "10.0.0.2"})}}}}}},
        {{"name", "🇯🇵 Tokyo"}, {"type", "vless"}, {"server", "jp.example.net"}, {"port", 443}},
        {{"name", "broken-trojan"},
         {"type", "trojan"},
         {"server", "tr.example.net"},
         {"port", 443}},
        {{"name", ""}, {"type", "socks5"}, {"server", "10.0.0.2"}, {"port", 1080}},
        {{"name", "Home WireGuard"}, {"type", "wireguard"}, {"server", "vpn.example.org"}},
        {{"name", "mesh"},
         {"type", "easytier"},
         {"network-name", "home-mesh"},
         {"network-secret", "s3cret"},
         {"peers", Json::array({"tcp://peer1.example.net:11010", "udp://peer2.example.net:11010"})},
         {"exit-nodes", Json::array({"10.144.0.1"})}},
    });
}

// A core that reads every definition but the broken one, writes a link of each proxy's type
// and name, and reads no proxy from a link.
class SceneProxyCore final : public core::CoreHandlerInterface {
public:
    QCoro::Task<Json> invoke(core::CoreMethod method, Json arguments,
                             std::optional<reactive::Milliseconds>) override
    {
        // A method with no branch of its own below is answered with this empty array. The
        // arguments are taken by value, so references into them hold for the whole coroutine.
        Json answer = Json::array();
        if (method == core::CoreMethod::ShareLinkEncode) {
            for (const Json& proxy : arguments["proxies"])
                answer.push_back(proxy.value("type", "") + "://" + proxy.value("server", "") + "#" +
                                 proxy.value("name", ""));
            co_return answer;
        }
        if (method == core::CoreMethod::ShareLinkDecode) {
            // There is one empty array for each line, so places in the answer match places in the
            // request. Two lines give [[], []], meaning that neither held a proxy.
            for (std::size_t at = 0; at < arguments["lines"].size(); ++at)
                answer.push_back(Json::array());
            co_return answer;
        }
        if (method != core::CoreMethod::ProxyValidate)
            co_return answer;
        // Just the refused proxies are listed, each with its zero-based place in the request. For
        // the whole scene list in order that is one entry with index 3; an empty answer means that
        // all were accepted.
        const Json& proxies = arguments["proxies"];
        for (std::size_t at = 0; at < proxies.size(); ++at)
            if (proxies[at].value("name", "") == "broken-trojan")
                answer.push_back({{"index", at}, {"message", "unknown cipher: chacha21"}});
        co_return answer;
    }
    QCoro::Task<core::CoreLifecycleResult> start() override
    {
        // A default result is returned at once, as there is no process to start.
        co_return core::CoreLifecycleResult{};
    }
    QCoro::Task<core::CoreLifecycleResult> restart() override
    {
        co_return core::CoreLifecycleResult{};
    }
};

// One window's state: a database in memory holding the proxies, its stores and the container.
struct ProxiesWorld {
    explicit ProxiesWorld(Json proxies)
        : data(
              [proxies = std::move(proxies)](database::Connection& connection) {
                  // Ids count from 1, and the order key is "a" with one character made from the
                  // id, so the seven proxies get "a1" to "a7". The character is a digit for ids up
                  // to 9.
                  std::int64_t id = 0;
                  for (const Json& proxy : proxies) {
                      ++id;
                      database::CustomProxiesDao::addProxy(connection,
                                                           models::CustomProxy::create(proxy, id),
                                                           "a" + std::string(1, char('0' + id)));
                  }
              },
              {providers::coreHandlerProvider.overrideWithValue(&core)})
    {}

    // This must be declared before data: the container inside data is given a pointer to it, and
    // members are built in order of declaration and destroyed in reverse, so the core outlives its
    // user.
    SceneProxyCore core;
    SceneDatabase data;
};

ProxiesWorld& listWorld(bool empty)
{
    // Kept to the end of the process and never destroyed: ending a world joins its database
    // thread, which can wait forever once the application object has gone at exit.
    static ProxiesWorld& populated = *new ProxiesWorld(sceneProxies());
    // Both worlds come into being on the first call. The populated one serves the list windows and
    // the editors alike, so a proxy saved in an editor would show up in the lists too.
    static ProxiesWorld& none = *new ProxiesWorld(Json::array());
    return empty ? none : populated;
}

std::array<toolkit::GlobalKey, 4>& customProxiesSceneWindows()
{
    // These keys are kept apart from those of the editor windows, so building one scene leaves the
    // keys of the other as they were.
    static std::array<toolkit::GlobalKey, 4> windows;
    return windows;
}

ComponentPtr proxiesWindow(QSizeF size, ProxiesWorld& world, toolkit::GlobalKey key)
{
    // The page takes a function that builds its quick editor; here it returns no component for any
    // request.
    return std::make_shared<lumiq::KeyedSubtree>(
        key.key(),
        std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
            .size = size,
            .home = std::make_shared<views::profiles::CustomProxiesView>(
                world.data.container,
                [](features::form::QuickEditorRequest) -> ComponentPtr { return nullptr; })}));
}

toolkit::Element* customProxiesWindowElement(const toolkit::GlobalKey& key)
{
    // The result is null for a key that is not mounted, and callers have to check for that.
    return dynamic_cast<toolkit::Element*>(key.currentContext());
}

// The editors' windows, each opening one proxy of the populated list, or a new one.
struct CustomProxiesEditorWindow {
    QSizeF size;
    // This is an id in the populated world; without a value the window edits a new proxy.
    std::optional<std::int64_t> proxy;
};
// The constants below point into this array by position, so they must be changed along with it
// when a window is added or moved. For example, window 7 opens proxy 7, and its place in kRowPages
// is what opens the "Peers" row there.
constexpr std::array<CustomProxiesEditorWindow, 8> kCustomProxiesEditorWindows{
    {{kWide, std::nullopt},
     {kNarrow, 2},
     {kNarrow, 7},
     {kNarrow, std::nullopt},
     {kNarrow, 1},
     {kNarrow, 2},
     {kNarrow, 2},
     {kNarrow, 7}}};
// The window whose new proxy is saved with its name still empty.
constexpr std::size_t kRefusedWindow = 3;
// The window whose proxy's link is replaced by one the core cannot read.
constexpr std::size_t kLinkWindow = 4;
// The windows whose form is scrolled to the sections below the basic ones.
constexpr std::array<std::size_t, 2> kScrolledWindows{1, 2};
// The windows that open a row's page: the "Add setting" sheet, a map field and a list field.
struct RowPage {
    // An index into kCustomProxiesEditorWindows.
    std::size_t window;
    // The row's title in UTF-8, as the form shows it. The proxy in that window must have such a
    // row: "WebSocket Headers" goes with the vmess proxy, whose network is ws, and "Peers" with
    // the easytier one.
    const char* row;
};
constexpr std::array<RowPage, 3> kRowPages{
    {{5, "Add setting"}, {6, "WebSocket Headers"}, {7, "Peers"}}};

std::array<toolkit::GlobalKey, kCustomProxiesEditorWindows.size()>& customProxiesEditorWindows()
{
    // The size comes from the table of windows, so the two cannot drift apart.
    static std::array<toolkit::GlobalKey, kCustomProxiesEditorWindows.size()> windows;
    return windows;
}

std::array<toolkit::BuildContext*, kCustomProxiesEditorWindows.size()>& editorHomes()
{
    // These pointers are not owned. They start as null, are set when a home is built and go back
    // to null when its state is disposed of.
    static std::array<toolkit::BuildContext*, kCustomProxiesEditorWindows.size()> homes{};
    return homes;
}

const features::form::FormPage* formPageBelow(toolkit::Element& at)
{
    // A later match replaces an earlier one, so with several form pages in the window the last one
    // visited is returned, and null if there is none.
    const features::form::FormPage* page = nullptr;
    visitBelow(at, [&page](toolkit::Element& child) {
        if (const auto* found = dynamic_cast<const features::form::FormPage*>(&child.component()))
            page = found;
    });
    return page;
}

QPointF customProxiesCentreOf(toolkit::RenderBox& box)
{
    // Mapping to a null ancestor gives coordinates of the whole view, which is what tap expects. A
    // box of 100 by 40 drawn at (200, 300) gives (250, 320).
    return box.transformTo(nullptr).mapRect(QRectF(QPointF(), box.size())).center();
}

// Types a link the core cannot read over the window's link dialog and confirms it.
void enterAnUnreadableLink(toolkit::HeadlessView& view, toolkit::Element& window)
{
    // Both points are collected before any input is sent, so the tree is not changed while it is
    // being walked.
    std::optional<QPointF> field;
    std::optional<QPointF> confirm;
    visitBelow(window, [&](toolkit::Element& child) {
        // The search is limited to the dialog's own subtree, because the editor form beneath it
        // can have text fields and buttons of its own.
        if (!dynamic_cast<const views::profiles::ShareLinkDialog*>(&child.component()))
            return;
        visitBelow(child, [&](toolkit::Element& part) {
            if (auto* editable = dynamic_cast<toolkit::RenderEditable*>(part.findRenderObject()))
                field = customProxiesCentreOf(*editable);
            // Later matches overwrite earlier ones, so this ends as the last text button visited
            // in the dialog, which is taken to be the confirming one.
            if (dynamic_cast<const lumiq::TextButton*>(&part.component()))
                if (auto* box = dynamic_cast<toolkit::RenderBox*>(part.findRenderObject()))
                    confirm = customProxiesCentreOf(*box);
        });
    });
    // If the dialog is not open, or lacks one of the two, no input is sent at all.
    if (!field || !confirm)
        return;
    // The tap gives the field the focus that the keys need. The link already in it is then
    // selected and deleted, so that the new text replaces it instead of being added to it.
    view.tap(*field);
    view.advance(300ms);
    view.pressKey(Qt::Key_A, Qt::ControlModifier);
    view.pressKey(Qt::Key_Delete);
    // The text lacks the colon after "ss", but SceneProxyCore would answer any line with no proxy,
    // so the outcome does not hang on this spelling.
    view.inputMethod({}, "ss//hk1.example.net");
    view.advance(300ms);
    view.tap(*confirm);
}

// A window's first page, which only names where the editor opens from.
class EditorHome final : public toolkit::StatefulComponent {
public:
    explicit EditorHome(std::size_t index) : m_index(index) {}

    [[nodiscard]] std::size_t index() const { return m_index; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    // The place of this window in editorHomes and in the table of editor windows.
    std::size_t m_index;
};

class EditorHomeState final : public toolkit::StateOf<EditorHome> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        // Recording happens during build, so the context is there after the first frame. The box
        // is given neither width nor height and draws nothing itself.
        editorHomes()[component().index()] = &context;
        return toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt);
    }
    // Without this, openTheProxyEditors could use a context whose element has gone; a null entry
    // makes it skip the window.
    void dispose() override { editorHomes()[component().index()] = nullptr; }
};

// Defined down here because make_unique needs the complete EditorHomeState, which in turn is
// declared in terms of EditorHome.
std::unique_ptr<toolkit::State> EditorHome::createState() const
{
    return std::make_unique<EditorHomeState>();
}

} // namespace

ComponentPtr customProxiesScene()
{
    // New keys for each build, so that the windows do not share keys with those of an earlier
    // build that is still mounted.
    for (toolkit::GlobalKey& key : customProxiesSceneWindows())
        key = toolkit::GlobalKey();
    std::array<toolkit::GlobalKey, 4>& windows = customProxiesSceneWindows();
    return sceneWindowRow({proxiesWindow(kWide, listWorld(false), windows[0]),
                           proxiesWindow(kNarrow, listWorld(false), windows[1]),
                           proxiesWindow(kNarrow, listWorld(false), windows[2]),
                           proxiesWindow(kNarrow, listWorld(true), windows[3])},
                          kCustomProxiesSceneGap);
}

void selectAndSearchTheProxies(toolkit::HeadlessView& view)
{
    // Windows 1 and 2 are acted on; the wide window and the empty one stay as they were built.
    selectTwoAndSearch(view, customProxiesWindowElement(customProxiesSceneWindows()[1]),
                       customProxiesWindowElement(customProxiesSceneWindows()[2]),
                       QStringLiteral("hong"));
}

ComponentPtr proxyEditorScene()
{
    std::vector<ComponentPtr> windows;
    for (std::size_t at = 0; at < kCustomProxiesEditorWindows.size(); ++at) {
        // The key is replaced before it is handed to the subtree, so the array holds the very key
        // the window is mounted under.
        customProxiesEditorWindows()[at] = toolkit::GlobalKey();
        windows.push_back(std::make_shared<lumiq::KeyedSubtree>(
            customProxiesEditorWindows()[at].key(),
            std::make_shared<SceneAppWindow>(
                SceneAppWindowOptions{.size = kCustomProxiesEditorWindows[at].size,
                                      .home = std::make_shared<EditorHome>(at)})));
    }
    return sceneWindowRow(std::move(windows), kCustomProxiesSceneGap);
}

void openTheProxyEditors(toolkit::HeadlessView& view)
{
    // The frame builds the homes, and only then does editorHomes hold contexts to open from.
    view.pump();
    ProxiesWorld& world = listWorld(false);
    // The stored proxies reach the feed from background work. Read too early, the list would be
    // empty and every window would open a new proxy instead of its stored one.
    letTheWorkArrive();
    const providers::CustomProxies stored = world.data.feeds.customProxies().currentOrEmpty();
    for (std::size_t at = 0; at < kCustomProxiesEditorWindows.size(); ++at) {
        toolkit::BuildContext* home = editorHomes()[at];
        if (!home)
            continue;
        std::optional<models::CustomProxy> proxy;
        // An optional without a value equals no id, so the windows for a new proxy leave this
        // empty. A window with id 2 gets the vmess proxy.
        for (const models::CustomProxy& candidate : stored)
            if (kCustomProxiesEditorWindows[at].proxy == candidate.id)
                proxy = candidate;
        // The coroutine is spawned and not awaited, so one open editor does not hold up the loop
        // and all eight can be open together.
        reactive::spawn(views::profiles::openProxyEditor(*home, world.data.container, proxy),
                        "proxy editor scene");
    }
    // The sheets need time to open before a form page can be found in them.
    view.advance(1000ms);
    letTheWorkArrive();
    // Submits the new proxy as opened, with nothing typed, so the refusal of the empty name is
    // what the window shows.
    if (toolkit::Element* refused =
            customProxiesWindowElement(customProxiesEditorWindows()[kRefusedWindow]))
        if (const features::form::FormPage* page = formPageBelow(*refused))
            page->options().onSubmit();
    // The link dialog is opened by the form's first action, taken by position, so another action
    // placed before it would be pressed instead.
    if (toolkit::Element* linked =
            customProxiesWindowElement(customProxiesEditorWindows()[kLinkWindow]))
        if (const features::form::FormPage* page = formPageBelow(*linked);
            page && !page->options().actions.empty())
            (*page->options().actions.front().onPressed)();
    for (const std::size_t at : kScrolledWindows)
        if (toolkit::Element* window = customProxiesWindowElement(customProxiesEditorWindows()[at]))
            if (auto* box = dynamic_cast<toolkit::RenderBox*>(window->findRenderObject())) {
                // The wheel is sent to a point midway across and 120 above the window's lower
                // edge, so that it lands on the form. Qt counts 120 for one notch; twelve notches
                // give -1440, and the negative sign moves towards the sections further down.
                const QRectF area =
                    box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
                view.wheel(QPointF(area.center().x(), area.bottom() - 120), QPoint(0, -120 * 12));
            }
    for (const RowPage& page : kRowPages)
        if (toolkit::Element* window =
                customProxiesWindowElement(customProxiesEditorWindows()[page.window]))
            pressFormRow(*window, QString::fromUtf8(page.row));
    // The link dialog asked for above has to be open before its field and button can be located,
    // so this wait comes ahead of enterAnUnreadableLink.
    letTheWorkArrive();
    view.advance(1000ms);
    letTheWorkArrive();
    if (toolkit::Element* linked =
            customProxiesWindowElement(customProxiesEditorWindows()[kLinkWindow]))
        enterAnUnreadableLink(view, *linked);
    // Confirming the link sends it to the core. Two rounds let the answer arrive and the message
    // that follows from it be drawn.
    letTheWorkArrive();
    view.advance(1000ms);
    letTheWorkArrive();
    view.advance(1000ms);
}

} // namespace ui::gallery
