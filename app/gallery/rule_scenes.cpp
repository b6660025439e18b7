/*
 * Builds pairs of rule windows, a wide one and a phone's, and drives two of the scenes by tapping
 * at points in the view. The drivers keep no keys: one computes its point from the window sizes,
 * the other searches the render tree for label texts. Both pump a frame first, because there is
 * nothing to hit or measure before layout. No database stands behind these scenes, so settling
 * them takes only the microtask queue and the view's clock.
 */
#include "app/gallery/rule_scenes.h"

#include "app/features/form/rule_form_page.h"
#include "app/features/form/rule_item.h"
#include "app/features/form/rule_preset_sheet.h"
#include "app/gallery/scene_window.h"
#include "app/presentation/dialogs.h"
#include "app/ui/list_section.h"
#include "app/ui/scaffold/base_scaffold.h"

#include "lumiq_ui/kit/context.h"

#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/stateless_component.h"

#include <chrono>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kRuleWideWindow(1280, 720);
constexpr QSizeF kRuleNarrowWindow(600, 720);
// The left margin, the wide window and the gap: 16 + 1280 + 16 = 1312. It has to agree with how
// sceneWindowRow places the windows, or the computed tap misses.
constexpr double kRuleNarrowLeft = 16 + 1280 + kRuleSceneGap;

ComponentPtr ruleWindows(ComponentPtr wide, ComponentPtr narrow)
{
    return sceneWindowRow({std::make_shared<SceneAppWindow>(
                               SceneAppWindowOptions{.size = kRuleWideWindow, .home = wide}),
                           std::make_shared<SceneAppWindow>(
                               SceneAppWindowOptions{.size = kRuleNarrowWindow, .home = narrow})},
                          kRuleSceneGap);
}

// A page of rule rows, as the rule lists show them.
class RuleRowsPage final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // Stands in for a lookup of the existing groups: it reports a problem for the target
        // Streaming and nothing for others. Only row 6 carries it, so the other rows go unchecked.
        const features::form::RuleIssueCheck missingGroup =
            [](const models::Rule& rule) -> std::optional<std::string> {
            if (rule.ruleTarget == "Streaming")
                return "The group Streaming is missing";
            return std::nullopt;
        };
        const auto row = [](const char* line, std::int64_t id) {
            return models::Rule::parse(line, id);
        };
        // The rows differ in kind and target on purpose. Row 3 is the one selected, and row 8, the
        // final rule, asks for its match target to be shown.
        std::vector<features::form::RuleItemOptions> rows{
            {.rule = row("DOMAIN-SUFFIX,example.com,DIRECT", 1)},
            {.rule = row("DOMAIN-KEYWORD,ads,REJECT", 2)},
            {.rule = row("GEOIP,LAN,PASS,no-resolve", 3), .selected = true},
            {.rule = row("DOMAIN,video.example,Proxy-A", 4)},
            {.rule = row("RULE-SET,private-sites,COMPATIBLE", 5)},
            {.rule = row("PROCESS-NAME,player.exe,Streaming", 6), .issueCheck = missingGroup},
            {.rule = row("SUB-RULE,(NETWORK,udp),udp-rules", 7)},
            {.rule = row("MATCH,MATCH", 8), .matchTarget = features::form::MatchTargetShown::Yes},
        };
        std::vector<ComponentPtr> items;
        // Settings common to the rows are filled in here, just before each entry is moved into its
        // item; the entries of rows are not to be read afterwards.
        for (features::form::RuleItemOptions& options : rows) {
            options.selectionMode = true;
            options.dialogs = &sceneDialogs();
            items.push_back(std::make_shared<features::form::RuleItem>(std::move(options)));
        }
        return std::make_shared<BaseScaffold>(
            "Rules", std::make_shared<toolkit::SingleChildScrollView>(
                         toolkit::ScrollableOptions{},
                         std::make_shared<toolkit::Padding>(
                             toolkit::EdgeInsets{16, lumiq::headerBelowInsetOf(context), 16, 16},
                             buildListSection(std::move(items)))));
    }
};

// The first drain runs what a tap has queued, so its effect is there when the frames advance; the
// second runs what those frames queued in turn.
void settleRuleScene(toolkit::HeadlessView& view, std::chrono::milliseconds by)
{
    reactive::MicrotaskQueue::main().drain();
    view.advance(by);
    reactive::MicrotaskQueue::main().drain();
}

// Visits `at` itself and then its descendants, parents first, while visitBelow leaves its starting
// element out.
void visitRuleSceneRenders(toolkit::RenderObject& at,
                           const std::function<void(toolkit::RenderObject&)>& visit)
{
    visit(at);
    at.visitChildren(
        [&visit](toolkit::RenderObject& child) { visitRuleSceneRenders(child, visit); });
}

} // namespace

// The wide form starts from a parsed rule; the narrow one gets no rule and so starts as a new one,
// which submitTheEmptyRule() then submits.
ComponentPtr ruleFormScene()
{
    return ruleWindows(std::make_shared<features::form::RuleFormPage>(
                           models::Rule::parse("IP-CIDR,10.0.0.0/8,DIRECT,no-resolve", 1)),
                       std::make_shared<features::form::RuleFormPage>(std::nullopt));
}

void submitTheEmptyRule(toolkit::HeadlessView& view)
{
    view.pump();
    // The phone's confirm button sits at the end of its bar.
    view.tap(QPointF(kRuleNarrowLeft + kRuleNarrowWindow.width() - 42, 16 + 36));
    settleRuleScene(view, std::chrono::milliseconds(1000));
}

ComponentPtr ruleRowScene()
{
    return ruleWindows(std::make_shared<RuleRowsPage>(), std::make_shared<RuleRowsPage>());
}

// The callbacks drop the chosen rules, as the scene has no list to add them to.
ComponentPtr rulePresetsScene()
{
    return ruleWindows(
        std::make_shared<features::form::RulePresetSheet>([](std::vector<models::Rule>) {}),
        std::make_shared<features::form::RulePresetSheet>([](std::vector<models::Rule>) {}));
}

void tickTwoPresets(toolkit::HeadlessView& view)
{
    view.pump();
    // The points are gathered before the first tap, because a tap may rebuild the render objects
    // being walked. Both windows hold the same sheet and the walk starts at the root, so a label
    // contributes a point for each window that shows it.
    std::vector<QPointF> ticks;
    visitRuleSceneRenders(view.root().renderView(), [&ticks](toolkit::RenderObject& object) {
        auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object);
        if (!paragraph)
            return;
        const QString text = paragraph->text().toPlainText();
        // The whole text has to match, so renaming a preset leaves it unticked without any error.
        if (text == "Block QUIC" || text == "LAN direct")
            ticks.push_back(paragraph->transformTo(nullptr)
                                .mapRect(QRectF(QPointF(), paragraph->size()))
                                .center());
    });
    for (const QPointF& tick : ticks) {
        view.tap(tick);
        settleRuleScene(view, std::chrono::milliseconds(100));
    }
    // Takes the pointer away after the last tap, so that no row is pictured as hovered.
    view.mouseLeave();
    settleRuleScene(view, std::chrono::milliseconds(1000));
}

} // namespace ui::gallery
