/*
 * Draws the completion list as a rounded, elevated surface around a scrolling column of rows and
 * keeps the selected row in view. Each build measures the suggestions, then waits for the layout
 * pass to learn the available width; layOut turns both into column and popup sizes and supplies a
 * builder that calls row for each index. One scroll controller joins the list, its scrollbar and
 * the code that follows the selection. Arithmetic on sizes and offsets is left to the completion
 * popup layout functions, so drawing and scrolling work from the same numbers.
 */
#include "app/features/editor/completion_popup.h"

#include "app/features/editor/completion_popup_layout.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/scroll/scroll.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/state_lifetime.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>

namespace features::editor {

namespace {

constexpr double kCompletionPopupRadius = 16.0;
constexpr double kCompletionRowRadius = 8.0;
constexpr double kCompletionPopupElevation = 4.0;

// Keeps text on one line and ends it with an ellipsis when its box is too narrow, which the fixed
// row height depends on.
toolkit::ComponentPtr oneLine(const std::string& text, toolkit::TextStyle style,
                              toolkit::Color color, toolkit::TextAlign align)
{
    style.color = color;
    toolkit::TextOptions options;
    options.align = align;
    options.maxLines = 1;
    options.softWrap = false;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    return std::make_shared<toolkit::Text>(QString::fromStdString(text), std::move(style), options);
}

class EditorCompletionPopupState final : public toolkit::StateLifetime<EditorCompletionPopup> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

protected:
    void didUpdateComponent(const toolkit::Component& old) override;

private:
    // Runs inside the layout pass, once the width is known; the measure has to come from the
    // suggestions the component holds now, since rows index both lists alike.
    [[nodiscard]] toolkit::ComponentPtr layOut(toolkit::BuildContext& context,
                                               const CompletionPopupMeasure& measure,
                                               double availableWidth);
    [[nodiscard]] toolkit::ComponentPtr row(toolkit::BuildContext& context, int index,
                                            double labelColumn, double labelWidth) const;
    void keepSelectionVisible();

    // Lives in the state rather than in a build, so the scroll offset survives rebuilds with a new
    // list or selection.
    toolkit::ScrollController m_scroll;
};

toolkit::ComponentPtr EditorCompletionPopupState::build(toolkit::BuildContext& context)
{
    // Measured every build: a changed list or style is never taken from an earlier one.
    CompletionPopupMeasure measure =
        measureCompletionPopup(component().details().suggestions, component().textStyle(),
                               toolkit::MediaScope::textScaleOf(context));
    // The width is known only during layout, so the measure moves into the callback and is kept
    // there by value, outliving this call.
    return std::make_shared<toolkit::LayoutBuilder>(
        [this, measure = std::move(measure)](toolkit::BuildContext& inner,
                                             const toolkit::BoxConstraints& constraints) {
            return layOut(inner, measure, constraints.maxWidth);
        });
}

// The index must be valid for the current suggestions. labelColumn is the space a row has for its
// content, and labelWidth is the measured width of this row's label.
toolkit::ComponentPtr EditorCompletionPopupState::row(toolkit::BuildContext& context, int index,
                                                      double labelColumn, double labelWidth) const
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const CompletionPopupDetails& details = component().details();
    const CompletionSuggestion& suggestion = details.suggestions[std::size_t(index)];
    const bool selected = details.selectedIndex == index;
    const toolkit::Color labelColor(selected ? scheme.onPrimaryContainer : scheme.onSurface);
    const toolkit::Color detailColor(selected ? scheme.onPrimaryContainer
                                              : scheme.onSurfaceVariant);
    // The label gets its measured width, or the whole column with an ellipsis when it is longer.
    // The detail takes what is left after the gap: in a column of 196, a label of 120 leaves 196 -
    // 120 - 16 = 60.
    std::vector<toolkit::ComponentPtr> content{toolkit::ConstrainedBox::sized(
        std::min(labelWidth, labelColumn), std::nullopt,
        oneLine(suggestion.label, component().textStyle(), labelColor, toolkit::TextAlign::Start))};
    // An empty detail is treated like a missing one, as in measureCompletionPopup, so that no gap
    // is drawn that was not measured.
    if (suggestion.detail && !suggestion.detail->empty() &&
        completionDetailFits(labelColumn, labelWidth)) {
        content.push_back(toolkit::ConstrainedBox::sized(kCompletionDetailGap, std::nullopt));
        content.push_back(toolkit::Flexible::expanded(
            oneLine(*suggestion.detail, completionDetailStyle(component().textStyle()), detailColor,
                    toolkit::TextAlign::End)));
    }
    // Stays empty when the details carry no callback, so the row gets no tap handler. Otherwise it
    // holds its own copy of the callback and the row's index, and does not depend on the details
    // still being there when the tap comes.
    std::function<void()> pick;
    if (details.onSelected)
        pick = [onSelected = details.onSelected, index] { onSelected(index); };
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{0, 2, 0, 2},
        std::make_shared<lumiq::PressRegion>(
            lumiq::PressRegionOptions{
                .onTap = std::move(pick),
                .shape = lumiq::superellipseShape(kCompletionRowRadius),
                .color = selected ? std::optional<toolkit::Color>(
                                        toolkit::Color(scheme.primaryContainer))
                                  : std::nullopt,
                .overlayColor = lumiq::StateOverlay{.hovered = true, .pressed = true},
                .focusable = false},
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{10, 0, 10, 0},
                                               toolkit::Flex::row(std::move(content)))));
}

toolkit::ComponentPtr EditorCompletionPopupState::layOut(toolkit::BuildContext& context,
                                                         const CompletionPopupMeasure& measure,
                                                         double availableWidth)
{
    const CompletionPopupLayout layout = layOutCompletionPopup(measure, availableWidth);
    // This height also goes to the list as its fixed row extent, and keepSelectionVisible computes
    // it again from the same style. If the two differed, the scroll target would drift further off
    // with every row.
    const double rowHeight = completionRowHeight(component().textStyle());
    // Sets the popup's height together with the row height: 5 rows at font size 14 ask for 5 * 32
    // + 12 = 172, and an empty list for just the 12 of insets.
    const auto count = int(component().details().suggestions.size());
    toolkit::SliverChildBuilderDelegate rows;
    rows.childCount = count;
    // The builder is called after this method has returned, so layout and label widths are
    // captured by value; only the state itself is reached through the pointer.
    rows.builder = [this, layout, widths = measure.labelWidths](toolkit::BuildContext& inner,
                                                                int index) {
        return row(inner, index, layout.labelColumn, widths[std::size_t(index)]);
    };
    toolkit::ScrollViewOptions scrolling;
    // List and scrollbar must be given the same controller, or the thumb would not follow the
    // rows.
    scrolling.scrollable.controller = &m_scroll;
    toolkit::ComponentPtr list = std::make_shared<toolkit::ListView>(
        scrolling, std::move(rows), rowHeight, toolkit::EdgeInsets{8, 6, 8, 6});
    lumiq::ScrollbarOptions bar;
    bar.controller = &m_scroll;
    bar.alwaysShowThumb = true;
    bar.padding = toolkit::EdgeInsets{0, 8, 0, 8};
    bar.ownBar = true;
    list = std::make_shared<lumiq::Scrollbar>(std::move(bar), std::move(list));
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    lumiq::SurfaceOptions surface;
    surface.color = toolkit::Color(lumiq::colorIn(
        scheme.isDark() ? lumiq::SurfaceLevel::Block : lumiq::SurfaceLevel::Card, scheme));
    surface.shape = lumiq::superellipseShape(kCompletionPopupRadius);
    // Clipping keeps rows and their highlight from painting over the rounded corners while they
    // scroll.
    surface.clipBehavior = toolkit::ClipBehavior::AntiAlias;
    // Lifted off the editor, which is often the same card colour.
    surface.elevation = kCompletionPopupElevation;
    // Sized to its rows, within what the editor leaves.
    return toolkit::ConstrainedBox::sized(
        layout.width, count * rowHeight + kCompletionListInsets,
        std::make_shared<lumiq::Surface>(std::move(surface), std::move(list)));
}

// Only a changed index triggers scrolling; a new list that keeps the same index leaves the offset
// alone.
void EditorCompletionPopupState::didUpdateComponent(const toolkit::Component& old)
{
    const auto& before = static_cast<const EditorCompletionPopup&>(old);
    if (before.details().selectedIndex != component().details().selectedIndex)
        keepSelectionVisible();
}

// Waits until the frame is done because the viewport height and the largest offset are those of
// the previous layout until then.
void EditorCompletionPopupState::keepSelectionVisible()
{
    scheduler().addPostFrameCallback([this, alive = alive()](auto) {
        // The state may be gone by the time the callback runs, so the captured token is tested
        // first, before anything that goes through this. Without an attached list there is no
        // position to read.
        if (!alive.isAlive() || !isMounted() || !m_scroll.hasClients())
            return;
        // Read when the callback runs instead of being captured, so that after several quick moves
        // the latest selection decides.
        const std::optional<int> index = component().details().selectedIndex;
        if (!index)
            return;
        const toolkit::ScrollPosition& position = m_scroll.position();
        // No target means the row already shows, and the offset the user scrolled to is left
        // untouched.
        if (const auto target = completionScrollTarget(
                *index, completionRowHeight(component().textStyle()), position.pixels(),
                position.viewportDimension(), position.maxScrollExtent()))
            m_scroll.jumpTo(*target);
    });
}

} // namespace

std::unique_ptr<toolkit::State> EditorCompletionPopup::createState() const
{
    return std::make_unique<EditorCompletionPopupState>();
}

} // namespace features::editor
