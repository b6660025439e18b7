/*
 * Paints the hairline under a row and keeps it on the device pixel grid when the row comes to rest
 * elsewhere. A second render box around the title links itself during layout to the nearest
 * separator above it, which gives the line its start. Changes of the interaction states and of the
 * key focus flag end in one cached highlight flag; when it flips, this row and the one above
 * repaint. Each paint notes the pixel fraction it drew for, and checkRealignment compares that
 * with the present one.
 */
#include "lumiq_ui/lists/list_row_separator.h"

#include "lumiq_ui/lists/pixel_realignment.h"
#include "lumiq_ui/press/focus_moved_by_key.h"
#include "lumiq_ui/press/interaction_states.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/rendering/painting_context.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/media_scope.h"

#include <cmath>
#include <vector>

namespace lumiq {

namespace {

// How far the neighbour search walks up to the run of rows, and down into a row.
constexpr int kSeparatorSearchSteps = 32;
// Below this a row has not moved off the phase its hairline was drawn for.
constexpr double kRealignTolerance = 0.01;

// How many rows of this thread are highlighted. While none is, a row drawing its hairline need
// not look for the row below it, a walk through its list's rows that a list repainted on every
// frame of a scroll made for every row it showed.
thread_local int highlightedRows = 0;

// Keeps the order of the visit, which neighbour() reads as the order of the rows.
std::vector<toolkit::RenderObject*> childrenOf(toolkit::RenderObject& node)
{
    std::vector<toolkit::RenderObject*> children;
    node.visitChildren([&children](toolkit::RenderObject& child) { children.push_back(&child); });
    return children;
}

} // namespace

toolkit::Color separatorColorOf(toolkit::BuildContext& context)
{
    return toolkit::Color(colorSchemeOf(context).onSurface).withAlpha(0.14);
}

// Aims at 0.75 logical pixels: a ratio of 1 gives 1 device pixel, 2 gives 2 (1.5 rounded), 3 gives
// 2 (2.25 rounded), or about 0.67 logical. The maximum keeps a line at ratios so small that the
// product rounds to 0. The ratio is the divisor, so it must be above 0.
double hairlineThickness(double devicePixelRatio)
{
    return std::max(1.0, std::round(0.75 * devicePixelRatio)) / devicePixelRatio;
}

std::unique_ptr<toolkit::RenderBox>
ListRowSeparator::createRenderBox(toolkit::BuildContext& context) const
{
    return std::make_unique<RenderListRowSeparator>(
        context.scheduler(), m_options, separatorColorOf(context),
        toolkit::DirectionScope::of(context), toolkit::MediaScope::devicePixelRatioOf(context));
}

void ListRowSeparator::updateRenderBox(toolkit::BuildContext& context,
                                       toolkit::RenderBox& box) const
{
    auto& separator = static_cast<RenderListRowSeparator&>(box);
    separator.setOptions(m_options);
    separator.setColor(separatorColorOf(context));
    separator.setTextDirection(toolkit::DirectionScope::of(context));
    separator.setDevicePixelRatio(toolkit::MediaScope::devicePixelRatioOf(context));
    // A shown line repaints on an update even if no setter found a change, so its place on the
    // pixel grid is worked out again.
    if (m_options.showSeparator)
        separator.markNeedsPaint();
}

std::unique_ptr<toolkit::RenderBox>
ListRowSeparatorStart::createRenderBox(toolkit::BuildContext&) const
{
    return std::make_unique<RenderListRowSeparatorStart>();
}

RenderListRowSeparator::RenderListRowSeparator(toolkit::FrameScheduler& scheduler,
                                               ListRowSeparatorOptions options,
                                               toolkit::Color color,
                                               toolkit::TextDirection direction,
                                               double devicePixelRatio)
    : m_options(options), m_color(color), m_direction(direction),
      m_devicePixelRatio(devicePixelRatio), m_realignment(PixelRealignment::of(scheduler))
{
    listen();
    // Set directly, not through updateHighlighted: the box has no parent yet, so the row above
    // can't be found. performLayout tells that row later.
    m_highlighted = computeHighlighted();
    highlightedRows += m_highlighted ? 1 : 0;
    m_realignment.add(*this);
}

RenderListRowSeparator::~RenderListRowSeparator()
{
    // Gives back this row's share of the count. Left in, it would keep the rows of this thread
    // searching for their neighbour on later paints.
    highlightedRows -= m_highlighted ? 1 : 0;
    // The title's box lies below this one and may be destroyed after this body has run; its
    // destructor follows m_separator, which must be null by then.
    if (m_start)
        m_start->m_separator = nullptr;
    m_realignment.remove(*this);
}

void RenderListRowSeparator::listen()
{
    m_statesSubscription = m_options.statesController
                               ? toolkit::ListenerSubscription(*m_options.statesController,
                                                               [this] { updateHighlighted(); })
                               : toolkit::ListenerSubscription();
    // The focus flag is one shared instance, so this subscription is made once and kept, while the
    // one above is replaced with its controller.
    if (!m_focusSubscription.isActive()) {
        m_focusSubscription = toolkit::ListenerSubscription(FocusMovedByKey::instance(),
                                                            [this] { updateHighlighted(); });
    }
}

void RenderListRowSeparator::setOptions(const ListRowSeparatorOptions& options)
{
    // Both comparisons need the old options and so must come before the assignment.
    const bool statesChanged = options.statesController != m_options.statesController;
    const bool paintChanged =
        options.showSeparator != m_options.showSeparator || options.endInset != m_options.endInset;
    m_options = options;
    if (statesChanged)
        listen();
    // Called whatever has changed: a new forceHighlight, or a new controller that already holds a
    // pressed state, alters the highlight without any notification.
    updateHighlighted();
    if (paintChanged)
        markNeedsPaint();
}

void RenderListRowSeparator::setColor(toolkit::Color color)
{
    if (color == m_color)
        return;
    m_color = color;
    markNeedsPaint();
}

void RenderListRowSeparator::setTextDirection(toolkit::TextDirection direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    markNeedsPaint();
}

void RenderListRowSeparator::setDevicePixelRatio(double ratio)
{
    if (ratio == m_devicePixelRatio)
        return;
    m_devicePixelRatio = ratio;
    markNeedsPaint();
}

bool RenderListRowSeparator::computeHighlighted() const
{
    if (m_options.forceHighlight)
        return true;
    if (!m_options.statesController)
        return false;
    const InteractionStateSet& states = m_options.statesController->states();
    if (states.contains(InteractionState::Pressed))
        return true;
    // Focus alone is not enough, the key flag must be set too. That is why listen() also follows
    // the flag: it can change the result while the states stay the same.
    return states.contains(InteractionState::Focused) && FocusMovedByKey::instance().value();
}

void RenderListRowSeparator::updateHighlighted()
{
    const bool highlighted = computeHighlighted();
    // Leaving here on an unchanged value keeps the count exact, as repeated notifications then
    // neither add nor subtract.
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    highlightedRows += highlighted ? 1 : -1;
    markNeedsPaint();
    // The row above hides its line next to a highlighted row, so it repaints when the highlight
    // comes and when it goes.
    if (RenderListRowSeparator* previous = neighbour(false))
        previous->markNeedsPaint();
}

// Climbs through parents with a single child to the first one with several, steps to the sibling
// beside, then descends through single-child wrappers to a separator. Gives null at either end of
// the run, when the sibling leads to no separator (a childless spacer, say), or when the step
// limit is reached.
RenderListRowSeparator* RenderListRowSeparator::neighbour(bool forward) const
{
    const toolkit::RenderObject* node = this;
    for (int up = 0; up < kSeparatorSearchSteps; ++up) {
        toolkit::RenderObject* parent = node->parent();
        if (!parent)
            return nullptr;
        const std::vector<toolkit::RenderObject*> siblings = childrenOf(*parent);
        if (siblings.size() < 2) {
            node = parent;
            continue;
        }
        const auto at = std::find(siblings.begin(), siblings.end(), node);
        if (at == siblings.end())
            return nullptr;
        // The first parent with several children decides; at its edge the search ends instead of
        // climbing on to an outer run.
        if (forward ? at + 1 == siblings.end() : at == siblings.begin())
            return nullptr;
        toolkit::RenderObject* next = forward ? *(at + 1) : *(at - 1);
        for (int down = 0; down < kSeparatorSearchSteps; ++down) {
            if (auto* separator = dynamic_cast<RenderListRowSeparator*>(next))
                return separator;
            const std::vector<toolkit::RenderObject*> inner = childrenOf(*next);
            if (inner.size() != 1)
                return nullptr;
            next = inner.front();
        }
        return nullptr;
    }
    return nullptr;
}

void RenderListRowSeparator::performLayout()
{
    RenderProxyBox::performLayout();
    // A row highlighted from its creation could not reach the row above in the constructor; at
    // layout it has its place in the tree.
    if (m_highlighted) {
        if (RenderListRowSeparator* previous = neighbour(false))
            previous->markNeedsPaint();
    }
}

std::optional<double> RenderListRowSeparator::currentFraction() const
{
    const QPointF corner = transformTo(nullptr).map(QPointF(0.0, size().height()));
    const double a = corner.y() * m_devicePixelRatio;
    if (!std::isfinite(a))
        return std::nullopt;
    // With a ratio of 2, a corner at 100.25 is at 200.5 device pixels and gives 0.5. The 0.001
    // lets a value just short of a whole pixel count as on it: 199.9995 gives -0.0005, not 0.9995.
    // Results thus lie between -0.001 and 0.999.
    return a - std::floor(a + 0.001);
}

void RenderListRowSeparator::paint(toolkit::PaintingContext& context, QPointF offset)
{
    RenderProxyBox::paint(context, offset);
    // Cleared before the early returns, so a row that draws no line leaves no fraction and
    // checkRealignment passes it over. A paint also settles a pending request and allows a new
    // one.
    m_paintedFraction.reset();
    m_realignRequested = false;
    if (!m_options.showSeparator || m_highlighted)
        return;
    if (highlightedRows > 0) {
        if (const RenderListRowSeparator* next = neighbour(true); next && next->isHighlighted())
            return;
    }
    std::optional<QRectF> startRect;
    if (m_start && m_start->hasSize())
        startRect = m_start->transformTo(this).mapRect(m_start->paintBounds());
    const double width = size().width();
    double from = 0.0;
    // In a row 300 wide with an inset of 14 and a title from 56, the line runs from 56 to 286.
    // Right to left, with the title's right edge at 244, it runs from 14 to 244.
    double to = width - m_options.endInset;
    if (m_direction == toolkit::TextDirection::RightToLeft) {
        from = m_options.endInset;
        to = startRect ? startRect->right() : width;
    } else if (startRect) {
        from = startRect->left();
    }
    const double fraction = currentFraction().value_or(0.0);
    m_paintedFraction = fraction;
    const double thickness = hairlineThickness(m_devicePixelRatio);
    // Raised by the fraction, so the lower edge meets a device pixel boundary: a fraction of 0.5
    // at a ratio of 2 lifts it by 0.25 logical pixels.
    const double bottom = size().height() - fraction / m_devicePixelRatio;
    context.canvas().fillRect(
        QRectF(QPointF(from, bottom - thickness), QPointF(to, bottom)).translated(offset), m_color);
}

// Repaints only after two checks in a row see the same new fraction. Painted at 0 and now at 0.5,
// the first check stores 0.5 and asks for a frame; the second finds 0.5 again and marks the paint.
// While a scroll keeps changing the fraction, each check just stores the latest and asks again.
bool RenderListRowSeparator::checkRealignment()
{
    if (!m_paintedFraction)
        return false;
    const std::optional<double> now = currentFraction();
    if (!now)
        return false;
    if (std::abs(*now - *m_paintedFraction) < kRealignTolerance) {
        m_lastSeenFraction.reset();
        return false;
    }
    if (m_lastSeenFraction && std::abs(*now - *m_lastSeenFraction) < kRealignTolerance) {
        // The repaint is already requested and has not run yet; asking again would only keep
        // frames coming.
        if (m_realignRequested)
            return false;
        m_realignRequested = true;
        markNeedsPaint();
        return true;
    }
    m_lastSeenFraction = now;
    return true;
}

RenderListRowSeparatorStart::~RenderListRowSeparatorStart()
{
    // The row may have been linked to a newer title box since; that link must stay.
    if (m_separator && m_separator->m_start == this)
        m_separator->m_start = nullptr;
}

void RenderListRowSeparatorStart::performLayout()
{
    RenderProxyBox::performLayout();
    // The row it marks is the nearest one around it; the link is made once it is in the tree.
    for (toolkit::RenderObject* at = parent(); at; at = at->parent()) {
        if (auto* separator = dynamic_cast<RenderListRowSeparator*>(at)) {
            // When the title has moved to another row, the former one must let go of it, or it
            // would start its line at a box outside itself.
            if (m_separator && m_separator != separator && m_separator->m_start == this)
                m_separator->m_start = nullptr;
            m_separator = separator;
            separator->m_start = this;
            return;
        }
    }
}

} // namespace lumiq
