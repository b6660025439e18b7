#include "toolkit/host/host_widget.h"

#include "toolkit/foundation/freed_memory.h"
#include "toolkit/painting/offscreen_group.h"

#include <QEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QWindow>

namespace toolkit {

namespace {

Qt::CursorShape cursorShape(MouseCursor cursor)
{
    switch (cursor) {
    case MouseCursor::Click:
        return Qt::PointingHandCursor;
    case MouseCursor::Text:
        return Qt::IBeamCursor;
    case MouseCursor::Grab:
        return Qt::OpenHandCursor;
    case MouseCursor::Grabbing:
        return Qt::ClosedHandCursor;
    case MouseCursor::ResizeColumn:
        return Qt::SplitHCursor;
    case MouseCursor::Defer:
    case MouseCursor::Basic:
        break;
    }
    return Qt::ArrowCursor;
}

AppLifecycleState lifecycleOf(Qt::ApplicationState state, bool visible)
{
    if (!visible)
        return AppLifecycleState::Hidden;
    switch (state) {
    case Qt::ApplicationActive:
        return AppLifecycleState::Resumed;
    case Qt::ApplicationInactive:
        return AppLifecycleState::Inactive;
    case Qt::ApplicationHidden:
        return AppLifecycleState::Hidden;
    case Qt::ApplicationSuspended:
        return AppLifecycleState::Paused;
    }
    return AppLifecycleState::Resumed;
}

} // namespace

HostWidget::HostWidget(reactive::TimerService& timers, QWidget* parent)
    : QWidget(parent), m_scheduler(timers), m_root(m_scheduler)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_root.setWindowControl(this);
    m_intake.setSceneToView(
        [this](QPointF scene) { return scene - QPointF(mapTo(window(), QPoint(0, 0))); });
    m_root.setFrameDrawnCallback([this] { repaintDirtyAreas(); });
    // A frame that asks for no next one ends a motion: the images kept for the groups of its
    // next frame would hold a window's worth of memory until another motion. This runs after
    // the root's frame, whatever it drew.
    m_scheduler.addPersistentFrameCallback([this](FrameTime) {
        if (!m_scheduler.hasScheduledFrame() && releaseSpareGroupImages())
            giveFreedMemoryBack();
    });
    m_root.pointers().mouseTracker().setCursorCallback(
        [this](MouseCursor cursor) { setCursor(cursorShape(cursor)); });
    m_root.textInput().setChangeCallback([this] { textInputChanged(); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this] { updateLifecycle(); });
    updateMediaFacts();
    updateLifecycle();
}

HostWidget::~HostWidget()
{
    m_root.textInput().setChangeCallback({});
}

QVariant HostWidget::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return m_intake.inputMethod().query(query);
}

void HostWidget::textInputChanged()
{
    setAttribute(Qt::WA_InputMethodEnabled, m_intake.inputMethod().isEnabled());
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
}

void HostWidget::setContent(ComponentPtr content)
{
    m_root.setContent(std::move(content));
}

void HostWidget::updateMediaFacts()
{
    MediaFacts facts = m_root.mediaFacts();
    facts.size = QSizeF(size());
    facts.devicePixelRatio = devicePixelRatioF();
    facts.gestureSettings = GestureSettings::fromPlatform();
    // Qt tells the system's light or dark appearance only through the palette it derives.
    facts.platformBrightness =
        palette().color(QPalette::Window).lightness() < 128 ? Brightness::Dark : Brightness::Light;
    if (const QScreen* display = screen())
        facts.refreshRate = display->refreshRate();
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
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::ThemeChange ||
        event->type() == QEvent::PaletteChange)
        updateMediaFacts();
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        updateLifecycle();
    // Tab must reach the tree's focus traversal rather than move Qt's focus between widgets.
    if (m_intake.handle(event))
        return true;
    return QWidget::event(event);
}

void HostWidget::updateLifecycle()
{
    m_root.lifecycle().setValue(lifecycleOf(QGuiApplication::applicationState(), isVisible()));
}

bool HostWidget::startSystemMove()
{
    QWindow* handle = window()->windowHandle();
    return handle && handle->startSystemMove();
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
    // A page's background covers the window: filling it first would write every pixel twice.
    if (!m_root.paintsOpaquely(QRectF(event->rect())))
        painter.fillRect(event->rect(), palette().window());
    m_root.compose(painter);
}

} // namespace toolkit
