#include "toolkit/host/headless_view.h"

namespace toolkit {

namespace {

MediaFacts factsFor(QSizeF size, double devicePixelRatio)
{
    MediaFacts facts;
    facts.size = size;
    facts.devicePixelRatio = devicePixelRatio;
    return facts;
}

} // namespace

HeadlessView::HeadlessView(QSizeF size, double devicePixelRatio)
    : m_scheduler(m_timers), m_root(m_scheduler, factsFor(size, devicePixelRatio))
{}

QImage HeadlessView::render()
{
    pump();
    return m_root.toImage();
}

QImage HeadlessView::renderAt(std::chrono::milliseconds time)
{
    if (time > m_timers.now())
        advance(time - m_timers.now());
    return render();
}

} // namespace toolkit
