/*
 * Builds three popup menu scenes, with functions that open their menus by sending pointer events
 * to a headless view. The menus are plain item lists; pageOf puts a scene's layers on the first
 * route of a navigator and, for glass, adds stripes behind them and the glass scope and host
 * around them. One scene opens its menu from a button, one shows a menu already in place, and one
 * gives each row its own menu. The opening functions rely on the layout constants or, for the
 * submenu, on the order of the items, and pump before they press.
 */
#include "lumiq_ui/gallery/popup_scenes.h"

#include "lumiq_ui/gallery/gallery_glyphs.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/list_row.h"
#include "lumiq_ui/glass/liquid_glass_host.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/popup/context_menu_region.h"
#include "lumiq_ui/popup/popup_anchor.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "lumiq_ui/popup/popup_menu_row.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {
namespace {

using toolkit::ComponentPtr;

// The scenes' frame (gallery padding) and where their controls sit inside it.
constexpr QPointF kFrame(16, 16);
// Relative to the frame, and used both to place the button and to tap it. Its centre is (280, 44),
// so with the frame's 16 px the tap lands at (296, 60).
const QRectF kMoreButton(236, 24, 88, 40);
constexpr double kRowHeight = 56;
constexpr double kRowTop = 20;

PopupMenuItemPtr item(PopupMenuItem item)
{
    return std::make_shared<const PopupMenuItem>(std::move(item));
}

PopupMenuItems pageMenu()
{
    const auto run = [] {};
    // Sort is set on By name alone, and By last update follows it without a section of its own;
    // the untitled section begins at Sync now. The two sort rows both give checked, one true and
    // one false, while the others leave it out. Sync now has no onTap, which makes it the disabled
    // row.
    return {
        item({.label = "New profile", .icon = plusGlyph(), .onTap = run}),
        item({.label = "By name",
              .onTap = run,
              .checked = true,
              .section = PopupMenuSection{"Sort"}}),
        item({.label = "By last update", .onTap = run, .checked = false}),
        item({.label = "Sync now",
              .subtitle = "Needs a subscription",
              .section = PopupMenuSection{}}),
        item({.label = "Delete all", .icon = binGlyph(), .onTap = run, .destructive = true}),
    };
}

PopupMenuItems folderMenu()
{
    const auto run = [] {};
    // Move to has children in place of an onTap. It must stay second, because unfoldSubmenu finds
    // it by index 1.
    return {
        item({.label = "Open", .onTap = run}),
        item({.label = "Move to",
              .children = {item({.label = "Work", .onTap = run, .checked = true}),
                           item({.label = "Home", .onTap = run}),
                           item({.label = "Archive", .onTap = run})}}),
        item({.label = "Rename", .onTap = run}),
        item({.label = "Delete", .icon = binGlyph(), .onTap = run, .destructive = true}),
    };
}

// Pins the position and both dimensions, so the child has no say in its own size.
ComponentPtr placed(const QRectF& rect, ComponentPtr child)
{
    toolkit::Positioned::Edges edges;
    edges.left = rect.left();
    edges.top = rect.top();
    edges.width = rect.width();
    edges.height = rect.height();
    return std::make_shared<toolkit::Positioned>(edges, std::move(child));
}

// Diagonal bands for the glass to bend, in the scheme's accents.
class Bands final : public toolkit::CustomPainter {
public:
    Bands(toolkit::Color a, toolkit::Color b) : m_a(a), m_b(b) {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        constexpr double kBand = 36;
        // Each band is a parallelogram 18 px wide, leaning at 45 degrees because its lower edge is
        // shifted right by the full height. Bands start every 36 px, so the 18 px between two of
        // them stay unpainted. The loop starts left of the canvas, as a band from there still
        // reaches the bottom left corner: at a height of 200, i starts at -6, with the top edge at
        // x = -216 and the bottom edge running from -16 to 2.
        for (int i = -int(size.height() / kBand) - 1; i * kBand < size.width(); ++i) {
            QPainterPath band;
            const double x = i * kBand;
            band.moveTo(x, 0);
            band.lineTo(x + kBand / 2, 0);
            band.lineTo(x + kBand / 2 + size.height(), size.height());
            band.lineTo(x + size.height(), size.height());
            band.closeSubpath();
            // For odd negative i the remainder is -1, so the comparison with 0 keeps the colours
            // alternating across zero.
            canvas.fillPath(band, i % 2 == 0 ? m_a : m_b);
        }
    }
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        // A painter of another type leaves the pointer null and counts as a change; with equal
        // colours the old picture still holds.
        const auto* before = dynamic_cast<const Bands*>(&old);
        return !before || before->m_a != m_a || before->m_b != m_b;
    }

private:
    toolkit::Color m_a;
    toolkit::Color m_b;
};

// The page under the popups: plain, or striped under enabled glass.
class Backdrop final : public toolkit::StatelessComponent {
public:
    Backdrop(bool glass, std::vector<ComponentPtr> layers)
        : m_glass(glass), m_layers(std::move(layers))
    {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        // Works on a copy, because build is const and may run again with the same layers. The
        // bands go in at the front, so that the other layers are painted over them.
        std::vector<ComponentPtr> layers = m_layers;
        if (m_glass) {
            layers.insert(
                layers.begin(),
                toolkit::Positioned::fill(std::make_shared<toolkit::CustomPaint>(
                    std::make_shared<const Bands>(toolkit::Color(scheme.primaryContainer),
                                                  toolkit::Color(scheme.tertiaryContainer)))));
        }
        return std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::topLeft,
                                                toolkit::StackFit::Expand);
    }

private:
    bool m_glass;
    std::vector<ComponentPtr> m_layers;
};

// A navigator whose one page holds the layers, so that popups have a route to open on.
ComponentPtr pageOf(bool glass, std::vector<ComponentPtr> layers)
{
    auto backdrop = std::make_shared<Backdrop>(glass, std::move(layers));
    toolkit::NavigatorOptions options;
    // The builder holds its own shared pointer to the backdrop and returns that same component
    // whenever it is called.
    options.initialRouteObject = std::make_shared<toolkit::PageRoute>(
        [backdrop](toolkit::BuildContext&) { return backdrop; });
    ComponentPtr page = std::make_shared<toolkit::Navigator>(options);
    if (!glass)
        return page;
    // The host wraps the navigator and not just the page, so that the routes of popups opened on
    // it lie inside the glass host too.
    return std::make_shared<LiquidGlassScope>(true, LiquidGlassQuality::Standard,
                                              std::make_shared<LiquidGlassHost>(true, page));
}

ComponentPtr label(const QString& text)
{
    return std::make_shared<toolkit::Text>(text);
}

void tapAt(toolkit::HeadlessView& view, QPointF at)
{
    view.pointerDown(at);
    view.pointerUp(at);
}

} // namespace

ComponentPtr popupMenuScene(bool glass)
{
    // The anchor hands the button a function that opens the popup, and the button runs it when
    // pressed. The second builder makes the menu, with a new item list at every call.
    auto anchor = std::make_shared<PopupAnchor>(
        [](std::function<void()> open) {
            return std::make_shared<TextButton>(LabelButtonOptions{.onPressed = std::move(open)},
                                                label("More"));
        },
        [](toolkit::BuildContext&) { return std::make_shared<PopupMenu>(pageMenu()); },
        PopupPlacement::OverAnchorEnd);
    return pageOf(glass, {placed(kMoreButton, anchor)});
}

void openPopupMenu(toolkit::HeadlessView& view)
{
    view.pump();
    tapAt(view, kFrame + kMoreButton.center());
}

ComponentPtr submenuScene(bool glass)
{
    // Only the top and right edges are pinned, so the menu keeps its own size and there is no
    // fixed point for a row; unfoldSubmenu looks the row up instead.
    toolkit::Positioned::Edges edges;
    edges.top = 16;
    edges.right = 16;
    return pageOf(glass, {std::make_shared<toolkit::Positioned>(
                             edges, std::make_shared<PopupMenu>(folderMenu()))});
}

void unfoldSubmenu(toolkit::HeadlessView& view)
{
    view.pump();
    // The rows are gathered first and tapped after the walk, so that the tap cannot change the
    // tree while it is being visited.
    std::vector<const RenderMenuRowTag*> rows;
    // A std::function, because the lambda has to name itself to recurse into the children.
    std::function<void(toolkit::RenderObject&)> find = [&](toolkit::RenderObject& node) {
        if (const auto* row = dynamic_cast<const RenderMenuRowTag*>(&node))
            rows.push_back(row);
        node.visitChildren(find);
    };
    find(view.root().renderView());
    for (const RenderMenuRowTag* row : rows) {
        // Index 1 is Move to in folderMenu. The row's centre is mapped from its own coordinates to
        // those of the root, where the pointer events are given. The return has to follow the tap
        // directly, since the tap may rebuild the tree and leave the other pointers dangling. If
        // no row matches, nothing is tapped.
        if (row->row().index == 1) {
            tapAt(view, row->transformTo(nullptr).map(QRectF(QPointF(), row->size()).center()));
            return;
        }
    }
}

ComponentPtr contextMenuScene()
{
    const auto run = [] {};
    const QStringList names{"Home broadband", "Office", "Travel"};
    std::vector<ComponentPtr> rows;
    for (const QString& name : names) {
        PopupMenuItems items{
            item({.label = "Update", .onTap = run}),
            item({.label = "Edit", .onTap = run}),
            item({.label = "Delete " + name,
                  .onTap = run,
                  .destructive = true,
                  .section = PopupMenuSection{}}),
        };
        rows.push_back(std::make_shared<ContextMenuRegion>(
            std::move(items),
            toolkit::ConstrainedBox::sized(std::nullopt, kRowHeight,
                                           std::make_shared<ListRow>(label(name)))));
    }
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    auto list = std::make_shared<Surface>(SurfaceOptions{.color = std::nullopt},
                                          std::make_shared<toolkit::Flex>(column, rows));
    // The height is 3 * 56 = 168, so the 3 has to follow the number of names.
    return pageOf(false, {placed(QRectF(20, kRowTop, 340, 3 * kRowHeight), list)});
}

void openContextMenu(toolkit::HeadlessView& view)
{
    view.pump();
    // The second row spans y from 92 to 148, and 16 + 20 + 56 * 1.5 = 120 is its middle; x is 156.
    const QPointF at = kFrame + QPointF(140, kRowTop + kRowHeight * 1.5);
    view.pointerDown(at, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
    view.pointerUp(at, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
}

} // namespace lumiq::gallery
