/*
 * Builds three windows in a row, each with a list page over the same ten rules, then drives them
 * into different states for a picture. listEditorPageScene puts a fresh key on each page;
 * sortSearchAndOpenAMenu later reaches the pages' frames through those keys, so it must run after
 * the scene is built and handed to the view. The rules come from one container that outlives the
 * scenes, and the page's edit callbacks are empty, so they leave the rules as they are.
 */
#include "app/gallery/list_editor_page_scenes.h"

#include "app/features/form/list_editor_page.h"
#include "app/features/form/rule_item.h"
#include "app/gallery/scene_window.h"
#include "app/ui/scaffold/scaffold.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/notifier.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/stateful_component.h"

#include <array>
#include <chrono>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;
using Page = features::form::ListEditorPage<models::Rule, std::int64_t>;

constexpr QSizeF kPageWideWindow(1280, 720);
constexpr QSizeF kPageNarrowWindow(600, 720);
// Left edges in scene coordinates: a margin of 16, then each window and the gap after it. That
// gives 16 + 1280 + 16 = 1312 for the second window and 1312 + 600 + 16 = 1928 for the third. The
// widths are written out here, so they must change together with kPageWideWindow and
// kPageNarrowWindow.
constexpr double kSearchWindowLeft = 16 + 1280 + kListEditorPageSceneGap;
constexpr double kMenuWindowLeft = kSearchWindowLeft + 600 + kListEditorPageSceneGap;

class SceneRules final : public reactive::Notifier<std::vector<models::Rule>> {
protected:
    std::vector<models::Rule> build(reactive::Ref&) override
    {
        static constexpr std::array kLines{"DOMAIN-SUFFIX,example.com,DIRECT",
                                           "DOMAIN-KEYWORD,ads,REJECT",
                                           "GEOIP,LAN,DIRECT,no-resolve",
                                           "DOMAIN,video.example,Proxy-A",
                                           "RULE-SET,private-sites,DIRECT",
                                           "PROCESS-NAME,player.exe,Streaming",
                                           "DOMAIN-SUFFIX,mail.example,Proxy-A",
                                           "IP-CIDR,10.0.0.0/8,DIRECT,no-resolve",
                                           "DST-PORT,443,Proxy-A",
                                           "MATCH,Proxy-A"};
        std::vector<models::Rule> rules;
        // The id is raised before it is used, so the rules get 1 to 10 in list order and
        // video.example gets 4. keyOf takes these ids as the rows' keys, so they must stay
        // distinct.
        std::int64_t id = 0;
        for (const char* line : kLines)
            rules.push_back(models::Rule::parse(line, ++id));
        return rules;
    }
};
const reactive::NotifierProvider<SceneRules> sceneRulesProvider(reactive::Lifetime::Kept);

// One container for all three pages, made on first use and kept until the program exits. The pages
// are given a reference to it, so it must not be tied to a single build of the scene.
reactive::Container& sceneRulesContainer()
{
    static reactive::Container container;
    return container;
}

// Shared between building the scene and acting on it: index 0 is the wide page, 1 the searched
// one, 2 the one whose row menu opens, which is found by position instead of by key.
std::array<toolkit::GlobalKey, 3>& scenePages()
{
    static std::array<toolkit::GlobalKey, 3> pages;
    return pages;
}

ComponentPtr rulesPage(toolkit::GlobalKey key)
{
    reactive::Container& container = sceneRulesContainer();
    features::form::ListEditorPageOptions<models::Rule, std::int64_t> options{
        .title = "Rules",
        .items = sceneRulesProvider.select(
            [](const std::vector<models::Rule>& rules) { return std::optional(rules); }),
        .itemBuilder = [](toolkit::BuildContext&, reactive::Container&,
                          const features::form::ListEditorRow<models::Rule>& row) -> ComponentPtr {
            return std::make_shared<features::form::RuleItem>(
                features::form::RuleItemOptions{.rule = row.item,
                                                .selected = row.selected,
                                                .selectionMode = row.selecting,
                                                .onSelect = row.toggle,
                                                .dialogs = &sceneDialogs()});
        },
        .onReorder = [](int, int) {},
        .onAdd = [] {},
        .onQuickEdit = [] {},
        .emptyText = "No rules",
        .keyOf = [](const models::Rule& rule) { return rule.id; },
        .onDelete = [](const std::set<std::int64_t>&) {},
        .searchTexts = [](const models::Rule& rule) -> std::vector<std::optional<std::string>> {
            // The search is given the whole rule line. Three of the ten lines contain "example",
            // the word typed later.
            return {rule.toLine()};
        },
        .menuItems =
            [](const models::Rule&) {
                return lumiq::PopupMenuItems{
                    std::make_shared<const lumiq::PopupMenuItem>(
                        lumiq::PopupMenuItem{.label = "Copy", .onTap = [] {}}),
                    std::make_shared<const lumiq::PopupMenuItem>(lumiq::PopupMenuItem{
                        .label = "Delete", .onTap = [] {}, .destructive = true})};
            },
        .dialogs = &sceneDialogs(),
        .illustrationSeed = 7};
    return std::make_shared<Page>(container, std::move(options), key.key());
}

// The frame the page is shown in.
ScaffoldState* frameOf(const toolkit::GlobalKey& page)
{
    auto* element = dynamic_cast<toolkit::Element*>(page.currentContext());
    ScaffoldState* found = nullptr;
    // Walks depth first to the first ScaffoldState. The lambda calls itself, hence the
    // std::function captured by reference; `found` is checked on entry because siblings may still
    // be visited after a hit.
    std::function<void(toolkit::Element&)> visit = [&](toolkit::Element& at) {
        if (found)
            return;
        // `found` is null whenever this is reached, so a failed cast leaves it null and the walk
        // goes on to the children.
        if (auto* stateful = dynamic_cast<toolkit::StatefulElement*>(&at))
            if ((found = dynamic_cast<ScaffoldState*>(&stateful->state())))
                return;
        at.visitChildren(visit);
    };
    if (element)
        visit(*element);
    return found;
}

// Drains the microtasks before time moves, so that the coming frames see their results, and again
// afterwards for those queued meanwhile.
void settlePageScene(toolkit::HeadlessView& view, std::chrono::milliseconds by)
{
    reactive::MicrotaskQueue::main().drain();
    view.advance(by);
    reactive::MicrotaskQueue::main().drain();
}

// Finds a paragraph whose whole text equals `text` and whose left edge lies beyond `left`, and
// returns its centre in scene coordinates. The same rules are listed in all three windows, so the
// text alone could hit the first one; with `left` at 1928 the first two are passed over. Empty if
// nothing matches.
std::optional<QPointF> textIn(toolkit::RenderObject& at, const QString& text, double left)
{
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at);
        paragraph && paragraph->text().toPlainText() == text) {
        const QRectF box =
            paragraph->transformTo(nullptr).mapRect(QRectF(QPointF(), paragraph->size()));
        if (box.left() > left)
            return box.center();
    }
    std::optional<QPointF> found;
    at.visitChildren([&](toolkit::RenderObject& child) {
        if (!found)
            found = textIn(child, text, left);
    });
    return found;
}

} // namespace

ComponentPtr listEditorPageScene()
{
    // New keys for each build, so that its pages don't share keys with those of an earlier build
    // that may still be mounted.
    for (toolkit::GlobalKey& key : scenePages())
        key = toolkit::GlobalKey();
    std::array<toolkit::GlobalKey, 3>& pages = scenePages();
    return sceneWindowRow({std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = kPageWideWindow, .home = rulesPage(pages[0])}),
                           std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = kPageNarrowWindow, .home = rulesPage(pages[1])}),
                           std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = kPageNarrowWindow, .home = rulesPage(pages[2])})},
                          kListEditorPageSceneGap);
}

void sortSearchAndOpenAMenu(toolkit::HeadlessView& view)
{
    // The first frame mounts the pages. Before it the keys have no context, so frameOf would
    // return null and both steps below would be skipped.
    view.pump();
    const std::array<toolkit::GlobalKey, 3>& pages = scenePages();
    if (ScaffoldState* wide = frameOf(pages[0]))
        wide->toggleSorting();
    if (ScaffoldState* search = frameOf(pages[1]))
        search->handleToSearch();
    settlePageScene(view, std::chrono::milliseconds(600));
    // Typed into the open search field, which has the focus.
    view.inputMethod({}, "example");
    settlePageScene(view, std::chrono::milliseconds(100));
    // The position is read only now, after the frames above have laid the rows out. If the text
    // isn't found, the menu is left closed and the scene still settles.
    if (const std::optional<QPointF> row =
            textIn(view.root().renderView(), "video.example", kMenuWindowLeft)) {
        view.pointerDown(*row, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
        view.pointerUp(*row, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
    }
    // With the pointer gone, no row stays drawn as hovered while the menu finishes opening.
    view.mouseLeave();
    settlePageScene(view, std::chrono::milliseconds(1000));
}

} // namespace ui::gallery
