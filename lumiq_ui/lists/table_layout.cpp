#include "lumiq_ui/lists/table_layout.h"

#include "lumiq_ui/kit/builder.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/stadium_border.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"

namespace lumiq {

namespace {

// A strip over one column boundary: the resize cursor, a drag that reports its horizontal
// movement, and a pill that shows while hovered or dragged.
class ResizeHandle final : public toolkit::StatefulComponent {
public:
    ResizeHandle(std::function<void(double)> onDrag, std::function<void()> onDragEnd,
                 std::function<void()> onDoubleTap)
        : onDrag(std::move(onDrag)), onDragEnd(std::move(onDragEnd)),
          onDoubleTap(std::move(onDoubleTap))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    std::function<void(double)> onDrag;
    std::function<void()> onDragEnd;
    std::function<void()> onDoubleTap;
};

class ResizeHandleState final : public toolkit::StateOf<ResizeHandle> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        // The pill keeps its place hidden, so the strip never lays out anew.
        const toolkit::Color outline(colorSchemeOf(context).outline);
        const toolkit::Color shown = m_hovered || m_dragging ? outline : outline.withAlpha(0.0);
        toolkit::ComponentPtr indicator = toolkit::ConstrainedBox::sized(
            2, 16,
            std::make_shared<toolkit::DecoratedBox>(toolkit::ShapeDecoration{
                shown, {}, std::make_shared<toolkit::StadiumBorder>(), {}}));
        toolkit::GestureCallbacks gestures;
        gestures.onHorizontalDragStart = [this](const toolkit::DragStartDetails&) {
            setState([this] { m_dragging = true; });
        };
        gestures.onHorizontalDragUpdate = [this](const toolkit::DragUpdateDetails& details) {
            if (component().onDrag)
                component().onDrag(details.delta.x());
        };
        gestures.onHorizontalDragEnd = [this](const toolkit::DragEndDetails&) { endDrag(); };
        gestures.onDoubleTap = [this] {
            if (component().onDoubleTap)
                component().onDoubleTap();
        };
        return std::make_shared<toolkit::MouseRegion>(
            toolkit::MouseRegionCallbacks{.onEnter =
                                              [this](const toolkit::PointerEvent&) {
                                                  setState([this] { m_hovered = true; });
                                              },
                                          .onHover = {},
                                          .onExit =
                                              [this](const toolkit::PointerEvent&) {
                                                  setState([this] { m_hovered = false; });
                                              }},
            toolkit::MouseCursor::ResizeColumn,
            std::make_shared<toolkit::GestureDetector>(
                std::move(gestures), std::make_shared<toolkit::Align>(std::move(indicator)),
                toolkit::HitTestBehavior::Opaque));
    }

private:
    void endDrag()
    {
        setState([this] { m_dragging = false; });
        if (component().onDragEnd)
            component().onDragEnd();
    }

    bool m_hovered = false;
    bool m_dragging = false;
};

std::unique_ptr<toolkit::State> ResizeHandle::createState() const
{
    return std::make_unique<ResizeHandleState>();
}

} // namespace

toolkit::ComponentPtr TableCells::build(toolkit::BuildContext& context) const
{
    const bool rightToLeft =
        toolkit::DirectionScope::of(context) == toolkit::TextDirection::RightToLeft;
    const toolkit::Alignment& start =
        rightToLeft ? toolkit::Alignment::centerRight : toolkit::Alignment::centerLeft;
    const toolkit::Alignment& endEdge =
        rightToLeft ? toolkit::Alignment::centerLeft : toolkit::Alignment::centerRight;
    std::vector<toolkit::ComponentPtr> cells;
    cells.reserve(m_cells.size());
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const bool end = i < m_columns.size() && m_columns[i].alignEnd;
        const toolkit::Alignment edge = end ? endEdge : start;
        const double width = m_widths.at(i);
        const double padding = m_cellPadding;
        const auto placed = [width, padding, edge](toolkit::ComponentPtr cell) {
            return toolkit::ConstrainedBox::sized(
                width, std::nullopt,
                std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets::symmetric(padding, 0),
                    std::make_shared<toolkit::Align>(std::move(cell), edge)));
        };
        // A kept cell keeps its place too: rows built again with most of their cells showing
        // what they showed would otherwise update the three boxes around each of them.
        if (const auto* kept = dynamic_cast<const MemoBuilder*>(m_cells[i].get())) {
            std::vector<QVariant> dependencies = kept->dependencies();
            dependencies.insert(dependencies.end(), {width, padding, end, rightToLeft});
            cells.push_back(std::make_shared<MemoBuilder>(
                std::move(dependencies),
                [placed, builder = kept->builder()](toolkit::BuildContext& context) {
                    return placed(builder(context));
                },
                kept->key()));
            continue;
        }
        cells.push_back(placed(m_cells[i]));
    }
    return toolkit::ConstrainedBox::sized(
        std::nullopt, m_height,
        toolkit::Flex::row(
            std::move(cells),
            toolkit::FlexOptions{.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch}));
}

toolkit::ComponentPtr TableColumnResizer::build(toolkit::BuildContext& context) const
{
    const bool rightToLeft =
        toolkit::DirectionScope::of(context) == toolkit::TextDirection::RightToLeft;
    const double towardsEnd = rightToLeft ? -1.0 : 1.0;
    std::vector<toolkit::ComponentPtr> layers{m_child};
    double boundary = 0;
    for (std::size_t i = 0; i + 1 < m_columns.size() && i < m_widths.size(); ++i) {
        boundary += m_widths[i];
        toolkit::Positioned::Edges edges;
        if (rightToLeft)
            edges.right = boundary - kHandleWidth / 2;
        else
            edges.left = boundary - kHandleWidth / 2;
        edges.top = 0;
        edges.bottom = 0;
        edges.width = kHandleWidth;
        const int column = int(i);
        layers.push_back(std::make_shared<toolkit::Positioned>(
            edges, std::make_shared<ResizeHandle>(
                       [onResize = m_callbacks.onResize, column, towardsEnd](double delta) {
                           if (onResize)
                               onResize(column, delta * towardsEnd);
                       },
                       m_callbacks.onResizeEnd, m_callbacks.onReset)));
    }
    return std::make_shared<toolkit::Stack>(std::move(layers));
}

} // namespace lumiq
