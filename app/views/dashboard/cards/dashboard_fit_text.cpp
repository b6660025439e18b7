/*
 * Measures a span on one line and then, once the available width is known, chooses between two
 * ways to show it. Text that would need shrinking past the limit becomes an ellipsized line with a
 * tooltip; other text goes into a box that can only scale down.
 */
#include "app/views/dashboard/cards/dashboard_fit_text.h"

#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/kit/measure.h"

#include "toolkit/widgets/fitted_box.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;

// The span's natural one-line size: its runs side by side, each in its own style.
QSizeF naturalSize(lumiq::Measure& measure, const toolkit::TextSpan& span)
{
    QSizeF size;
    for (const toolkit::TextSpan::Run& run : span.runs()) {
        const QSizeF part =
            measure.measureText({.text = run.text, .style = run.style, .maxLines = 1});
        size.setWidth(size.width() + part.width());
        size.setHeight(std::max(size.height(), part.height()));
    }
    return size;
}

// Wrapping is off in both cases, so the text stays on one line; only the handling of overflow
// differs.
toolkit::TextOptions oneLine(toolkit::TextOverflow overflow)
{
    toolkit::TextOptions options;
    options.maxLines = 1;
    options.overflow = overflow;
    options.softWrap = false;
    return options;
}

} // namespace

ComponentPtr DashboardFitText::build(toolkit::BuildContext& context) const
{
    // Measured here, where the context gives the measure, and captured below, so a new width alone
    // does not measure the text again.
    const QSizeF natural = naturalSize(lumiq::Measure::of(context), m_span);
    return std::make_shared<toolkit::LayoutBuilder>(
        [span = m_span, natural](toolkit::BuildContext&,
                                 const toolkit::BoxConstraints& constraints) -> ComponentPtr {
            const double available = constraints.maxWidth;
            // With 150 available, a natural width of 200 needs exactly 0.75 and is still scaled,
            // while 201 gives 150.75 and is cut.
            if (natural.width() * kMostShrink > available)
                return std::make_shared<lumiq::TooltipText>(std::make_shared<const toolkit::Text>(
                    span, oneLine(toolkit::TextOverflow::Ellipsis)));
            // Overflow stays visible because the fitted box does the shrinking; an ellipsis here
            // could cut text that is meant to be scaled whole.
            auto text =
                std::make_shared<toolkit::Text>(span, oneLine(toolkit::TextOverflow::Visible));
            return std::make_shared<toolkit::FittedBox>(toolkit::BoxFit::ScaleDown, std::move(text),
                                                        toolkit::Alignment::topLeft);
        });
}

} // namespace views::dashboard
