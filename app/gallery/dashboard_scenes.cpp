/*
 * Supplies the whole-dashboard scenes and a board of the parts that cards are made of. The wide,
 * narrow and editor scenes all come from startFrame(); the editor's also presets which cards are
 * shown. editTheDashboard() then has to be run on a view of that scene: it advances the clock and
 * taps by name, finding each target through the semantics of the render tree. The chrome board
 * needs no such steps, as its cards hold fixed texts and empty callbacks.
 */
#include "app/gallery/dashboard_scenes.h"

#include "app/gallery/scene_layout.h"
#include "app/gallery/start_frame_scenes.h"
#include "app/providers/settings_holders.h"
#include "app/views/dashboard/cards/dashboard_card.h"
#include "app/views/dashboard/cards/dashboard_chip.h"
#include "app/views/dashboard/cards/dashboard_icon_button.h"
#include "app/views/dashboard/cards/dashboard_switch_row.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_style.h"

#include "lumiq_ui/controls/dashboard_connected_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/semantics_data.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;
using namespace views::dashboard;

// Density is the only thing that varies between these cards, so differences seen side by side come
// from it alone. The title doubles as the card's semantic label.
ComponentPtr headerCard(DashboardDensity density, const QString& title)
{
    ComponentPtr card = std::make_shared<DashboardCard>(
        DashboardCardOptions{.semanticLabel = title},
        std::make_shared<DashboardCardHeader>(DashboardCardHeaderOptions{
            .icon = speedGaugeGlyph(),
            .title = title,
            .trailing = {std::make_shared<DashboardChip>("v1.19")},
            .actions = {std::make_shared<DashboardIconButton>(pencilGlyph(), "Edit", [] {})},
            .showChevron = true}));
    return fixedWidth(300, std::make_shared<DashboardDensityScope>(density, 1.0, std::move(card)));
}

// Three segments with the middle one chosen, as the outbound mode card draws them.
class SegmentRow final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const DashboardColors colors = DashboardColors::of(context);
        std::vector<ComponentPtr> segments;
        const std::array<QString, 3> labels{"Rule", "Global", "Direct"};
        for (int index = 0; index < 3; ++index) {
            // Each content builder keeps its own copy of the label, since it may run after this
            // array is gone.
            const QString label = labels.at(std::size_t(index));
            segments.push_back(
                toolkit::Flexible::expanded(std::make_shared<lumiq::DashboardConnectedButton>(
                    lumiq::DashboardConnectedButtonOptions{
                        .selected = index == 1,
                        .isFirst = index == 0,
                        .isLast = index == 2,
                        .outerRadius = 26,
                        .innerRadius = 12,
                        .restColor = colors.block,
                        .onPressed = [] {},
                        .label = label,
                        .contentBuilder = [label](toolkit::Color color) -> ComponentPtr {
                            // The colour comes from the button, so the text follows the button's
                            // selected or resting look.
                            toolkit::TextStyle style;
                            style.color = color;
                            return toolkit::ConstrainedBox::sized(
                                std::nullopt, 52,
                                std::make_shared<toolkit::Align>(
                                    std::make_shared<toolkit::Text>(label, style)));
                        }})));
        }
        toolkit::FlexOptions row;
        row.spacing = 3;
        // The expanded segments need a bounded width to share. They split evenly what remains of
        // 420 after the card's own insets and two gaps of 3.
        return fixedWidth(420, std::make_shared<DashboardCard>(DashboardCardOptions{},
                                                               toolkit::Flex::row(segments, row)));
    }
};

class ChromeBoard final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const DashboardColors colors = DashboardColors::of(context);
        ComponentPtr cards = packedRow({headerCard(DashboardDensity::Mobile, "Network speed"),
                                        headerCard(DashboardDensity::Compact, "Network speed"),
                                        headerCard(DashboardDensity::Standard, "Network speed")},
                                       16);
        ComponentPtr chips = packedRow(
            {std::make_shared<DashboardChip>("Idle"),
             std::make_shared<DashboardChip>("Running", DashboardChipTone::Ok, true),
             std::make_shared<DashboardChip>("Slow", DashboardChipTone::Warn, true),
             std::make_shared<DashboardChip>("Large", DashboardChipTone::Ok, false, true)},
            12);
        ComponentPtr block = fixedWidth(
            300, std::make_shared<DashboardCard>(
                     DashboardCardOptions{},
                     std::make_shared<DashboardBlock>(
                         DashboardBlockOptions{.padding = toolkit::EdgeInsets::all(14)},
                         std::make_shared<toolkit::Text>(
                             "192.168.1.20",
                             dashboardFigureStyle(context, lumiq::AppTextStyle::Title2)))));
        // The two rows differ on purpose: one is on with a subtitle, the other is off with neither
        // subtitle nor badge.
        ComponentPtr switches = fixedWidth(
            300, std::make_shared<DashboardCard>(
                     DashboardCardOptions{.side = toolkit::BorderSide{colors.mutedAccent, 2}},
                     packedColumn({std::make_shared<DashboardSwitchRow>(
                                       DashboardSwitchRowOptions{.icon = takeoverGlyph(),
                                                                 .title = "System proxy",
                                                                 .subtitle = "127.0.0.1:7890",
                                                                 .value = true,
                                                                 .onChanged = [](bool) {}}),
                                   std::make_shared<DashboardSwitchRow>(DashboardSwitchRowOptions{
                                       .icon = shieldGlyph(),
                                       .title = "Virtual network interface",
                                       .value = false,
                                       .onChanged = [](bool) {},
                                       .showBadge = false})},
                                  8)));
        // The bottom row is the widest: 420 + 300 + 300 plus two gaps of 16 is 1052, so with 24 of
        // padding on each side the board needs 1100.
        return toolkit::DecoratedBox::colored(
            colors.page,
            std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::all(24),
                packedColumn({cards, chips,
                              packedRow({std::make_shared<SegmentRow>(), block, switches}, 16)},
                             24)));
    }
};

// The middle of a node with the tooltip or label, in view coordinates.
std::optional<QPointF> dashboardCentreOf(toolkit::RenderObject& at, const QString& name)
{
    // A node is tested before its children, and the name must match exactly. A match that is not a
    // box has no size to take a middle of, so the search goes on below it.
    if (const toolkit::SemanticsData* data = at.semantics();
        data && (data->tooltip == name || data->label == name)) {
        // Mapping to a null ancestor goes all the way up to the root. A 40 by 40 box shifted by
        // (100, 20) gives (120, 40).
        if (auto* box = dynamic_cast<toolkit::RenderBox*>(&at))
            return box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size())).center();
    }
    std::optional<QPointF> found;
    // The visit itself cannot be stopped early, so the check skips the remaining siblings. With
    // duplicate names the first one in visiting order wins.
    at.visitChildren([&](toolkit::RenderObject& child) {
        if (!found)
            found = dashboardCentreOf(child, name);
    });
    return found;
}

void tapNamed(toolkit::HeadlessView& view, const QString& name)
{
    // A name that is not found results in no tap and no message, so a changed tooltip or label
    // shows up only as a wrong picture.
    if (const std::optional<QPointF> at = dashboardCentreOf(view.root().renderView(), name))
        view.tap(*at);
}

// Shown but for the status and mode cards, so that the offered kinds are in view.
constexpr std::array kEditedWidgets{models::DashboardWidget::CurrentOutbound,
                                    models::DashboardWidget::OutboundMode};

} // namespace

ComponentPtr dashboardEditorScene()
{
    return startFrame(
        kStartFrameNarrow, {.onContainer = [](reactive::Container& container) {
            // Replaces only the widget list and keeps the other settings. Network speed has to
            // stay off the list, because editTheDashboard() later looks for the entry that adds
            // it.
            container.notifier(providers::appSettingProvider)
                ->update([](models::AppSettingProps props) {
                    props.dashboardWidgets = {kEditedWidgets.begin(), kEditedWidgets.end()};
                    return props;
                });
        }});
}

// Expects a view that shows dashboardEditorScene() and has not been advanced yet, as the steps
// below count from time zero.
void editTheDashboard(toolkit::HeadlessView& view)
{
    // The sway starts on the frame after the pencil's tap and turns once in 3.6 s; the card
    // added 360 ms before the shot has grown its room and is fading in.
    constexpr auto kEditFrom = std::chrono::milliseconds(1000);
    constexpr auto kFrame = std::chrono::milliseconds(16);
    view.advance(kEditFrom);
    tapNamed(view, QStringLiteral("Edit dashboard"));
    // Brings the clock to 360 ms before the shot. The shot time must therefore be later than 1360
    // ms, or this step would be negative; at 3000 ms, for example, it would advance by 1640.
    view.advance(std::chrono::milliseconds(kDashboardEditorShownAt) - kEditFrom -
                 std::chrono::milliseconds(360));
    tapNamed(view, QStringLiteral("Add Network speed"));
    // Runs one frame so that the tap takes effect. The clock then stands 344 ms before the shot,
    // and the caller has to advance the rest.
    view.advance(kFrame);
}

ComponentPtr dashboardWideScene()
{
    return startFrame(kStartFrameWide);
}

ComponentPtr dashboardNarrowScene()
{
    return startFrame(kStartFrameNarrow);
}

ComponentPtr dashboardChromeScene()
{
    return std::make_shared<ChromeBoard>();
}

} // namespace ui::gallery
