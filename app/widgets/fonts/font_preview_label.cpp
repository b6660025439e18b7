/*
 * Holds font labels back in the surrounding font and releases the waiting families from post-frame
 * callbacks, at most one new family per callback. A label joins its queue when it is created or
 * changes family or queue; a release records the family and rebuilds its labels, and build() then
 * finds the family released and applies it. The queue keeps bare pointers, so a label has to leave
 * before it is destroyed, which dispose() sees to.
 */
#include "app/widgets/fonts/font_preview_label.h"

#include "lumiq_ui/navigation/route_motion_hold.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/enclosing_scrollable.h"

#include <algorithm>

namespace widgets {

FontPreviewQueue& FontPreviewQueue::shared()
{
    static FontPreviewQueue queue;
    return queue;
}

bool FontPreviewQueue::isWaiting(const FontPreviewLabelState* label) const
{
    return std::find(m_waiting.begin(), m_waiting.end(), label) != m_waiting.end();
}

void FontPreviewQueue::enqueue(FontPreviewLabelState& label)
{
    if (isWaiting(&label))
        return;
    m_waiting.push_back(&label);
    releaseAfterFrame();
}

void FontPreviewQueue::leave(FontPreviewLabelState& label)
{
    const bool wasFirst = !m_waiting.empty() && m_waiting.front() == &label;
    std::erase(m_waiting, &label);
    if (!wasFirst)
        return;
    // The frame was asked of the first label's view, which may be going with it.
    ++m_request;
    m_frameAsked = false;
    releaseAfterFrame();
}

void FontPreviewQueue::releaseAfterFrame()
{
    if (m_frameAsked || m_waiting.empty())
        return;
    m_frameAsked = true;
    toolkit::FrameScheduler& scheduler = m_waiting.front()->scheduler();
    scheduler.addPostFrameCallback([this, request = m_request](toolkit::FrameTime) {
        if (request != m_request)
            return;
        m_frameAsked = false;
        releaseFirst();
    });
    scheduler.scheduleFrame();
}

void FontPreviewQueue::releaseFirst()
{
    if (m_waiting.empty())
        return;
    FontPreviewLabelState* first = m_waiting.front();
    // A label that cannot be released yet keeps its place, and the call at the end asks for
    // another frame, so the check is repeated until the movement around it stops.
    if (first->canRelease()) {
        m_waiting.pop_front();
        // The family is recorded before released() is called, because the rebuild looks it up in
        // this set.
        m_shown.insert(first->component().family());
        first->released();
        // Labels of the family just released show it at once.
        std::erase_if(m_waiting, [this](FontPreviewLabelState* label) {
            if (!m_shown.contains(label->component().family()))
                return false;
            label->released();
            return true;
        });
    }
    releaseAfterFrame();
}

std::unique_ptr<toolkit::State> FontPreviewLabel::createState() const
{
    return std::make_unique<FontPreviewLabelState>();
}

void FontPreviewLabelState::initState()
{
    waitIfHidden();
}

void FontPreviewLabelState::didUpdateComponent(const toolkit::Component& old)
{
    const auto& previous = static_cast<const FontPreviewLabel&>(old);
    // The label leaves through the old component, since component() already gives the new queue.
    if (&previous.queue() != &component().queue())
        previous.queue().leave(*this);
    // A waiting label whose family changes keeps its place, as enqueue() ignores a second entry
    // and the family is read at release.
    if (previous.family() != component().family() || &previous.queue() != &component().queue())
        waitIfHidden();
}

void FontPreviewLabelState::dispose()
{
    component().queue().leave(*this);
}

void FontPreviewLabelState::waitIfHidden()
{
    FontPreviewQueue& queue = component().queue();
    if (!queue.isReleased(component().family()))
        queue.enqueue(*this);
}

bool FontPreviewLabelState::canRelease()
{
    return !toolkit::EnclosingScrollable::anyScrolling(context()) &&
           !lumiq::isRouteMovingOf(context());
}

toolkit::ComponentPtr FontPreviewLabelState::build(toolkit::BuildContext& context)
{
    if (!component().queue().isReleased(component().family()))
        return component().child();
    toolkit::TextStyle style;
    style.fontFamily = component().family();
    return toolkit::DefaultTextStyle::merge(context, style, component().child());
}

} // namespace widgets
