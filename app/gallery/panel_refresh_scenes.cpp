#include "app/gallery/panel_refresh_scenes.h"

#include "app/gallery/panel_scene_cell.h"

#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_messenger.h"
#include "app/xboard/widgets/xb_refresh_indicator.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "reactive/shared_completer.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace ui::gallery {
namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;

constexpr double kPanelRefreshSpacing = 12;
// Where the lists start in the scene: below the scene's padding and a cell's caption.
constexpr double kPanelRefreshListTop = 16 + 22;

// Clipped because the lists scroll under the cell's corners; the fixed caption keeps the lists
// where kPanelRefreshListTop says.
ComponentPtr refreshCell(QString label, ComponentPtr child)
{
    return panelSceneCell(std::move(label), std::move(child),
                          {.captionHeight = 16, .clipsChild = true});
}

// Rows of nodes in the tokens' text colour.
class PanelRefreshRows final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const xbpanel::XbTokens& tokens = xbpanel::XbTokens::of(context);
        toolkit::TextStyle style;
        style.fontSize = 14;
        style.color = tokens.text;
        return std::make_shared<toolkit::ListView>(
            toolkit::ScrollViewOptions{},
            toolkit::SliverChildBuilderDelegate{
                [style, tokens](toolkit::BuildContext&, int index) -> ComponentPtr {
                    return std::make_shared<toolkit::DecoratedBox>(
                        toolkit::ShapeDecoration{
                            index % 2 ? tokens.background : tokens.card, {}, {}, {}},
                        std::make_shared<toolkit::Padding>(
                            toolkit::EdgeInsets::symmetric(16, 14),
                            std::make_shared<toolkit::Text>(
                                QStringLiteral("香港 %1 · 专线").arg(index + 1), style)));
                },
                20,
                {}});
    }
};

// A list's refresh, which never ends while the scene shows, so that the spinner is what the
// scene shows. It ends when the list goes, so that the refresh still waiting finishes: the
// waiting refresh keeps its callback, so the end comes from the list, which it does not keep.
class EndlessRefreshList final : public toolkit::StatelessComponent {
public:
    EndlessRefreshList()
        : m_list(std::make_shared<xbpanel::XbRefreshIndicator>(
              [refresh = m_refresh]() -> QCoro::Task<void> { return refresh.future(); },
              std::make_shared<PanelRefreshRows>()))
    {}
    ~EndlessRefreshList() override { m_refresh.complete(); }
    EndlessRefreshList(const EndlessRefreshList&) = delete;
    EndlessRefreshList& operator=(const EndlessRefreshList&) = delete;

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext&) const override { return m_list; }

private:
    reactive::SharedCompleter<void> m_refresh;
    ComponentPtr m_list;
};

ComponentPtr refreshingList()
{
    return std::make_shared<EndlessRefreshList>();
}

ComponentPtr snackBarCell()
{
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets::all(16),
        std::make_shared<toolkit::Align>(
            std::make_shared<xbpanel::XbSnackBar>(QStringLiteral("订单号已复制")),
            toolkit::Alignment::bottomCenter));
}

// Drags a finger down from `from` by `distance` in 10 ms steps, letting go or holding on.
void pullDown(toolkit::HeadlessView& view, QPointF from, double distance, int finger, bool letGo)
{
    constexpr int steps = 10;
    view.pointerDown(from, toolkit::PointerDeviceKind::Touch, finger);
    for (int i = 1; i <= steps; ++i) {
        view.advance(milliseconds(10));
        view.pointerMove(from + QPointF(0, distance * i / steps), toolkit::PointerDeviceKind::Touch,
                         finger);
    }
    if (letGo)
        view.pointerUp(from + QPointF(0, distance), toolkit::PointerDeviceKind::Touch, finger);
}

} // namespace

ComponentPtr panelRefreshScene()
{
    return std::make_shared<xbpanel::XbBrandTheme>(
        xbpanel::xbBrandColorFromArgb(0xFFD92E1A),
        toolkit::Flex::row({refreshCell(QStringLiteral("pulling"), refreshingList()),
                            refreshCell(QStringLiteral("refreshing"), refreshingList()),
                            refreshCell(QStringLiteral("snack bar"), snackBarCell())},
                           {.mainAxisSize = toolkit::MainAxisSize::Min,
                            .crossAxisAlignment = toolkit::CrossAxisAlignment::Start,
                            .spacing = kPanelRefreshSpacing}));
}

void pullThePanelLists(toolkit::HeadlessView& view)
{
    view.pump();
    const double middle = 16 + kPanelSceneCellSide / 2;
    const double second = middle + kPanelSceneCellSide + kPanelRefreshSpacing;
    const double arming = kPanelSceneCellSide * xbpanel::XbRefreshIndicator::kArmingShare;
    pullDown(view, {second, kPanelRefreshListTop + 40}, arming * 2, 1, true);
    view.advance(milliseconds(400));
    // The pull counts from where the finger went down, the slop included.
    pullDown(view, {middle, kPanelRefreshListTop + 40}, arming * 0.7, 0, false);
}

} // namespace ui::gallery
