#include "toolkit/host/host_widget.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace toolkit {

HostWidget::HostWidget(reactive::TimerService& timers, QWidget* parent)
    : QWidget(parent), m_scheduler(timers), m_root(m_scheduler)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_root.setFrameDrawnCallback([this] { repaintDirtyAreas(); });
    updateMediaFacts();
}

HostWidget::~HostWidget() = default;

void HostWidget::setContent(ComponentPtr content)
{
    m_root.setContent(std::move(content));
}

void HostWidget::updateMediaFacts()
{
    MediaFacts facts = m_root.mediaFacts();
    facts.size = QSizeF(size());
    facts.devicePixelRatio = devicePixelRatioF();
    m_root.setMediaFacts(facts);
}

void HostWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateMediaFacts();
}

bool HostWidget::event(QEvent* event)
{
    // Moving to a screen of another pixel ratio changes how the picture is rasterised.
    if (event->type() == QEvent::ScreenChangeInternal)
        updateMediaFacts();
    return QWidget::event(event);
}

void HostWidget::repaintDirtyAreas()
{
    QRegion region;
    for (const QRectF& area : m_root.takeDirtyAreas())
        region += area.toAlignedRect();
    if (!region.isEmpty())
        update(region);
}

void HostWidget::paintEvent(QPaintEvent* event)
{
    ++m_paintEventCount;
    m_lastPaintedRegion = event->region();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRegion(event->region());
    painter.fillRect(event->rect(), palette().window());
    m_root.compose(painter);
}

} // namespace toolkit
