/*
 * Lays out list and map editors in windows side by side, then drives them by simulated taps and
 * keys to the state to be shown. The list scene is steered by position: its driver searches the
 * render tree for two entries' texts and taps beside them. The map scene is steered by build
 * context: each window's editor records where it was built in a shared record, and the driver
 * opens the forms from there. A driver must run after its scene is mounted, and it ends by
 * advancing the view's clock to a fixed moment.
 */
#include "app/gallery/collection_editor_scenes.h"

#include "app/features/form/collection_edit_view.h"
#include "app/features/form/map_entry_form_view.h"
#include "app/gallery/scene_window.h"
#include "app/presentation/dialogs.h"

#include "reactive/microtask_queue.h"
#include "reactive/spawn.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/stateless_component.h"

#include <chrono>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kCollectionWideWindow(1280, 720);
constexpr QSizeF kCollectionNarrowWindow(600, 720);

// Returns nothing for an accepted entry and the message for a refused one. "*.lan" passes, while
// "intranet portal" is refused for its space. An empty entry has no space and passes too.
std::optional<std::string> refuseSpaces(const std::string& entry)
{
    if (entry.find(' ') == std::string::npos)
        return std::nullopt;
    return "A domain has no spaces";
}

// Serves both the filled and the empty windows. The seed is a constant, so it does not vary
// between windows or runs.
ComponentPtr bypassList(std::vector<std::string> items)
{
    return std::make_shared<features::form::ListEditView>(features::form::ListEditViewOptions{
        .title = "Bypass domains",
        .description = QStringLiteral("Connections to these domains skip the system proxy."),
        .items = std::move(items),
        .itemMaxLength = 512,
        .itemValidator = refuseSpaces,
        .dialogs = &sceneDialogs(),
        .illustrationSeed = 7});
}

// "intranet portal" is there to fail refuseSpaces. It and "*.lan" are also the texts that
// selectTwoListEntries looks for, so renaming either here means renaming it there.
std::vector<std::string> bypassDomains()
{
    return {"localhost",       "*.lan",          "127.0.0.1/8",
            "intranet portal", "*.corp.example", "192.168.0.0/16"};
}

// Where each window's map editor was built, for the forms the scene opens over it.
struct MapSceneHomes {
    // Null until that window's editor has been built, which openTheMapEntryForms checks before
    // using it.
    toolkit::BuildContext* wide = nullptr;
    toolkit::BuildContext* narrow = nullptr;
};

// One record for the whole process, shared by the scene that hands out its slots and the driver
// that reads them. Being static, it keeps the slots' addresses valid for the components that store
// them.
MapSceneHomes& mapSceneHomes()
{
    static MapSceneHomes homes;
    return homes;
}

// The hosts editor, noting where it was built.
class HostsEditorHome final : public toolkit::StatelessComponent {
public:
    explicit HostsEditorHome(toolkit::BuildContext** slot) : m_slot(slot) {}

    // Each build writes its context to the slot, so after a rebuild the slot holds the latest one.
    // The slot must outlive this component.
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        *m_slot = &context;
        return std::make_shared<features::form::MapEditView>(
            features::form::MapEditViewOptions{.title = "Hosts",
                                               .entries = {{"router.lan", "192.168.1.1"},
                                                           {"nas.lan", "192.168.1.20"},
                                                           {"printer.lan", "192.168.1.31"}},
                                               .dialogs = &sceneDialogs()});
    }

private:
    toolkit::BuildContext** m_slot;
};

// Visits a node before its children, depth first, so matches are collected in tree order.
void visitCollectionSceneRenders(toolkit::RenderObject& at,
                                 const std::function<void(toolkit::RenderObject&)>& visit)
{
    visit(at);
    at.visitChildren(
        [&visit](toolkit::RenderObject& child) { visitCollectionSceneRenders(child, visit); });
}

// A transform to a null ancestor goes all the way to the root, so the result is in the same
// coordinates as the taps sent to the view.
QRectF boxInView(toolkit::RenderBox& box)
{
    return box.transformTo(nullptr).mapRect(QRectF(QPointF(), box.size()));
}

// The first drain runs work that a tap or a spawn has just queued, so that its effects are there
// when time moves. The second runs what the advance itself has queued.
void settleCollectionScene(toolkit::HeadlessView& view, std::chrono::milliseconds by)
{
    reactive::MicrotaskQueue::main().drain();
    view.advance(by);
    reactive::MicrotaskQueue::main().drain();
}

} // namespace

// The third window gets an empty list. It therefore has none of the texts selectTwoListEntries
// searches for.
ComponentPtr listEditorScene()
{
    return sceneWindowRow(
        {std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
             .size = kCollectionWideWindow, .home = bypassList(bypassDomains())}),
         std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
             .size = kCollectionNarrowWindow, .home = bypassList(bypassDomains())}),
         std::make_shared<SceneAppWindow>(
             SceneAppWindowOptions{.size = kCollectionNarrowWindow, .home = bypassList({})})},
        kCollectionSceneGap);
}

void selectTwoListEntries(toolkit::HeadlessView& view)
{
    view.pump();
    // The phone's window starts after the wide one and the gap.
    const double narrowLeft = 16 + kCollectionWideWindow.width() + kCollectionSceneGap;
    // With a margin and gap of 16, the middle window spans 16 + 1280 + 16 = 1312 to 1912. The wide
    // window shows the same entries, so these bounds are what keeps its rows out.
    const double narrowRight = narrowLeft + kCollectionNarrowWindow.width();
    // Positions are gathered in full before the first tap, since a tap may change the very tree
    // being walked.
    std::vector<double> rows;
    visitCollectionSceneRenders(view.root().renderView(), [&](toolkit::RenderObject& object) {
        auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object);
        if (!paragraph)
            return;
        const QString text = paragraph->text().toPlainText();
        const QRectF box = boxInView(*paragraph);
        if ((text == "*.lan" || text == "intranet portal") && box.left() > narrowLeft &&
            box.right() < narrowRight)
            rows.push_back(box.center().y());
    });
    // The row's checkbox sits 40 in from the window's end.
    std::vector<QPointF> checks;
    // Only the height comes from the text. The horizontal position is 1912 - 40 = 1872 for both
    // rows.
    for (double y : rows)
        checks.emplace_back(narrowRight - 40, y);
    for (const QPointF& check : checks) {
        view.tap(check);
        settleCollectionScene(view, std::chrono::milliseconds(100));
    }
    // Advances by what is left up to a fixed time: if the clock reads 200 after the two taps, it
    // moves by 800. The steps above must therefore stay below kCollectionScenesOpenBy in total.
    view.advance(std::chrono::milliseconds(kCollectionScenesOpenBy) - view.timers().now());
}

ComponentPtr mapEntryFormScene()
{
    MapSceneHomes& homes = mapSceneHomes();
    // Clears contexts left by an earlier showing, which would otherwise point into a tree that may
    // be gone. The new windows fill the slots when they are built.
    homes = {};
    return sceneWindowRow({std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = kCollectionWideWindow,
                               .home = std::make_shared<HostsEditorHome>(&homes.wide)}),
                           std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = kCollectionNarrowWindow,
                               .home = std::make_shared<HostsEditorHome>(&homes.narrow)})},
                          kCollectionSceneGap);
}

void openTheMapEntryForms(toolkit::HeadlessView& view)
{
    // Builds the windows first, as the slots are still null before that and both forms would be
    // skipped.
    view.pump();
    const MapSceneHomes& homes = mapSceneHomes();
    const std::vector<std::string> keys{"router.lan", "nas.lan", "printer.lan"};
    if (homes.wide)
        reactive::spawn(features::form::showMapEntryForm(
                            *homes.wide, {.editing = common::KeyValue{"nas.lan", "192.168.1.20"},
                                          .presentKeys = keys}),
                        "gallery map entry form");
    // The wide form is given time to open before the narrow one starts, so the narrow one opens
    // last and ends up with the focus that the key presses below need.
    settleCollectionScene(view, std::chrono::milliseconds(400));
    // No entry is passed for editing, so this form starts a new one, unlike the wide form, which
    // edits "nas.lan".
    if (homes.narrow)
        reactive::spawn(features::form::showMapEntryForm(*homes.narrow, {.presentKeys = keys}),
                        "gallery map entry form");
    settleCollectionScene(view, std::chrono::milliseconds(400));
    // The narrow form has the focus: Enter moves to the value, Enter there submits it empty.
    view.pressKey(Qt::Key_Return);
    // The focus has to reach the value field before the second Enter, or that key would go to the
    // key field again.
    settleCollectionScene(view, std::chrono::milliseconds(50));
    view.pressKey(Qt::Key_Return);
    // The settling steps take 400 + 400 + 50 = 850, so on a clock that started at zero, 650 remain
    // for the error banner to come in.
    view.advance(std::chrono::milliseconds(kMapEntryFormsShownBy) - view.timers().now());
}

} // namespace ui::gallery
