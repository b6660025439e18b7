#include "toolkit/host/view_root.h"

#include "toolkit/painting/offset_layer.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/media_scope.h"

#include <QPainter>

#include <cmath>

namespace toolkit {

ViewRoot::ViewRoot(FrameScheduler& scheduler, MediaFacts facts)
    : m_scheduler(scheduler), m_facts(facts), m_pipeline([this] { m_scheduler.scheduleFrame(); }),
      m_buildOwner(scheduler, [this] { m_scheduler.scheduleFrame(); }),
      m_root(std::make_unique<RootElement>(m_buildOwner, m_view))
{
    m_pipeline.setRoot(&m_view);
    m_view.attach(m_pipeline);
    m_frameCallbackId = m_scheduler.addPersistentFrameCallback([this](FrameTime) { drawFrame(); });
}

ViewRoot::~ViewRoot()
{
    m_scheduler.removePersistentFrameCallback(m_frameCallbackId);
    // The root box lets go of the content's box before the elements destroy it.
    m_view.setChildren({});
    m_root.reset();
}

void ViewRoot::setContent(ComponentPtr content)
{
    m_content = std::move(content);
    rebuildRoot();
}

void ViewRoot::setMediaFacts(const MediaFacts& facts)
{
    if (facts == m_facts)
        return;
    m_facts = facts;
    rebuildRoot();
}

void ViewRoot::rebuildRoot()
{
    if (!m_content)
        return;
    m_root->setContent(std::make_shared<MediaScope>(m_facts, m_content));
    m_scheduler.scheduleFrame();
}

void ViewRoot::drawFrame()
{
    m_buildOwner.buildScope();
    m_view.layout(BoxConstraints::tight(m_facts.size));
    m_pipeline.flushLayout();
    std::vector<QRectF> areas = m_pipeline.flushPaint();
    if (areas.empty())
        return;
    m_dirtyAreas.insert(m_dirtyAreas.end(), areas.begin(), areas.end());
    if (m_onFrameDrawn)
        m_onFrameDrawn();
}

void ViewRoot::compose(QPainter& painter) const
{
    if (m_view.layer())
        m_view.layer()->compose(painter);
}

QImage ViewRoot::toImage() const
{
    const double dpr = m_facts.devicePixelRatio;
    const QSize pixels(int(std::ceil(m_facts.size.width() * dpr)),
                       int(std::ceil(m_facts.size.height() * dpr)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    compose(painter);
    return image;
}

HitTestResult ViewRoot::hitTest(QPointF position)
{
    HitTestResult result;
    m_view.hitTest(result, position);
    return result;
}

} // namespace toolkit
