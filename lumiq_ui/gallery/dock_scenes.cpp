/*
 * Draws two columns of navigation docks, one flat and one in glass, and presses a dock in each.
 * DockScene gets its columns from dockColumn, which stacks four DockCells under a caption; each
 * cell lays a NavigationDock over a PageBackdrop in a small window of its own. liftDockLenses
 * works out its two targets from the same layout constants rather than looking them up in the
 * tree, so a change to the columns' layout has to be carried into its sums as well.
 */
#include "lumiq_ui/gallery/dock_scenes.h"

#include "lumiq_ui/gallery/gallery_glyphs.h"

#include "lumiq_ui/chrome/navigation_dock.h"
#include "lumiq_ui/chrome/navigation_dock_geometry.h"
#include "lumiq_ui/glass/liquid_glass_host.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {
namespace {

using toolkit::Color;
using toolkit::ComponentPtr;

// The window each dock is laid out in. With the gaps and padding below it adds up to the 768 by
// 460 the scene map gives this scene: 16 + 360 + 16 + 360 + 16 across and 16 + 20 + 8 + 4 * 91 + 3
// * 12 + 16 down.
constexpr QSizeF kDockWindow(360, 91);
constexpr double kDockCaption = 20;
constexpr double kDockCaptionGap = 8;
constexpr double kDockRowGap = 12;
constexpr double kDockColumnGap = 16;
// Has to equal the padding inTheme puts around a scene, since the presses are counted from the
// view's corner.
constexpr double kScenePadding = 16;
constexpr int kLiftedCount = 4;
// Counted from zero: the fourth cell of a column, the one dockColumn makes with kLiftedCount.
constexpr int kLiftedRow = 3;

// Page content under the dock: rows of text-like bars and a disc, so that glass has something
// to bend.
class PageBackdrop final : public toolkit::CustomPainter {
public:
    PageBackdrop(Color page, Color line, Color accent)
        : m_page(page), m_line(line), m_accent(accent)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        canvas.save();
        canvas.clipRect(QRectF(QPointF(), size));
        canvas.fillRect(QRectF(QPointF(), size), m_page);
        // In a window 360 by 91 the bars are 288 and 198 wide in turn, and the last one ends at 6
        // + 5 * 14 + 7 = 83, so all six fit.
        for (int row = 0; row < 6; ++row) {
            QPainterPath bar;
            const double width = row % 2 ? size.width() * 0.55 : size.width() * 0.8;
            bar.addRoundedRect(QRectF(20, 6 + row * 14, width, 7), 3.5, 3.5);
            canvas.fillPath(bar, m_line);
        }
        QPainterPath disc;
        disc.addEllipse(QPointF(size.width() * 0.7, size.height() * 0.45), 22, 22);
        canvas.fillPath(disc, m_accent);
        canvas.restore();
    }
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        // A painter of another type gives null here and counts as a change.
        const auto* before = dynamic_cast<const PageBackdrop*>(&old);
        return !before || before->m_page != m_page || before->m_line != m_line ||
               before->m_accent != m_accent;
    }

private:
    Color m_page;
    Color m_line;
    Color m_accent;
};

// Takes the first count entries; count must lie between 0 and 5, as the end is reached by plain
// iterator arithmetic.
std::vector<NavigationDockDestination> pages(int count)
{
    const std::vector<NavigationDockDestination> all{{searchGlyph(), "Proxies"},
                                                     {plusGlyph(), "Profiles"},
                                                     {binGlyph(), "Requests"},
                                                     {backGlyph(), "Connections"},
                                                     {searchGlyph(), "Settings"}};
    return {all.begin(), all.begin() + count};
}

class DockCell final : public toolkit::StatelessComponent {
public:
    DockCell(int count, int selected, bool glass)
        : m_count(count), m_selected(selected), m_glass(glass)
    {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        // Only the size is set and the rest stays at its defaults, so the dock reads the cell as
        // its window instead of the whole gallery view.
        toolkit::MediaFacts facts;
        facts.size = kDockWindow;
        ComponentPtr content = std::make_shared<toolkit::Stack>(std::vector<ComponentPtr>{
            toolkit::Positioned::fill(
                std::make_shared<toolkit::CustomPaint>(std::make_shared<const PageBackdrop>(
                    Color(scheme.surface), Color(scheme.outlineVariant), Color(scheme.tertiary)))),
            std::make_shared<toolkit::Align>(
                std::make_shared<NavigationDock>(pages(m_count), m_selected, [](int) {}),
                toolkit::Alignment::bottomCenter)});
        // The host goes around page and dock together; a flat cell gets none, and its scope is
        // told false.
        if (m_glass)
            content = std::make_shared<LiquidGlassHost>(true, std::move(content));
        return toolkit::ConstrainedBox::sized(
            kDockWindow.width(), kDockWindow.height(),
            std::make_shared<toolkit::MediaScope>(
                facts,
                std::make_shared<LiquidGlassScope>(
                    m_glass, std::nullopt,
                    std::make_shared<ViewScope>(kDockWindow, true, QSizeF(), std::move(content)))));
    }

private:
    int m_count;
    int m_selected;
    bool m_glass;
};

// The caption is held to a fixed height whatever its font measures, because liftDockLenses relies
// on where the first cell starts.
ComponentPtr dockColumn(const QString& caption, bool glass, toolkit::BuildContext& context)
{
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = kDockRowGap;
    toolkit::FlexOptions captioned = column;
    captioned.spacing = kDockCaptionGap;
    return toolkit::Flex::column(
        {toolkit::ConstrainedBox::sized(
             kDockWindow.width(), kDockCaption,
             std::make_shared<toolkit::Text>(caption,
                                             resolveTextStyle(AppTextStyle::Caption1, context))),
         toolkit::Flex::column({std::make_shared<DockCell>(3, 0, glass),
                                std::make_shared<DockCell>(4, 2, glass),
                                std::make_shared<DockCell>(5, 4, glass),
                                std::make_shared<DockCell>(kLiftedCount, 1, glass)},
                               column)},
        captioned);
}

class DockScene final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        row.spacing = kDockColumnGap;
        return toolkit::Flex::row(
            {dockColumn("Flat", false, context), dockColumn("Glass", true, context)}, row);
    }
};

} // namespace

ComponentPtr dockScene()
{
    return std::make_shared<DockScene>();
}

void liftDockLenses(toolkit::HeadlessView& view)
{
    // The docks have to be laid out before a press can land on them.
    view.pump();
    // The dock's bar: 21 in from the window's sides, 8 below its top, 62 high.
    const double barWidth = kDockWindow.width() - 42;
    const DockSlots dock = DockSlots::of(barWidth, kLiftedCount);
    // 16 + 20 + 8 + 3 * (91 + 12) = 353, the top of the fourth cell in the view.
    const double top = kScenePadding + kDockCaption + kDockCaptionGap +
                       kLiftedRow * (kDockWindow.height() + kDockRowGap);
    // The middle of the last of four items lies three and a half pitches in; vertically it is 353
    // + 8 + 31 = 392, half-way down the bar.
    const QPointF lastItem(kScenePadding + 21 + DockSlots::kContentInset + dock.inset +
                               (kLiftedCount - 0.5) * dock.pitch,
                           top + 8 + 31);
    // Each press has its own pointer id, so both are held at once, and neither is released here.
    // The glass dock is one column further on, 360 + 16 = 376 to the right.
    view.pointerDown(lastItem, toolkit::PointerDeviceKind::Touch, 0);
    view.pointerDown(lastItem + QPointF(kDockWindow.width() + kDockColumnGap, 0),
                     toolkit::PointerDeviceKind::Touch, 1);
}

} // namespace lumiq::gallery
