#pragma once

#include "reactive/timer_service.h"
#include "toolkit/host/accessibility_bridge.h"
#include "toolkit/host/event_intake.h"
#include "toolkit/host/view_root.h"
#include "toolkit/scheduler/frame_scheduler.h"

#include <QRegion>
#include <QWidget>

namespace toolkit {

// The one widget of a window: shows a tree, follows the window's size and device pixel ratio,
// and after each frame asks Qt to repaint only the areas that changed. Nothing runs while nothing
// is dirty: frames are scheduled on demand. Its input goes through the event intake to the
// tree; it shows the cursor the mouse regions ask for and reports the application's lifecycle.
class HostWidget final : public QWidget, private WindowControl {
public:
    explicit HostWidget(reactive::TimerService& timers = reactive::TimerService::system(),
                        QWidget* parent = nullptr);
    ~HostWidget() override;

    void setContent(ComponentPtr content);
    [[nodiscard]] ViewRoot& root() { return m_root; }
    // Shows the tree's semantics to assistive technology once Qt asks for the widget's
    // interface.
    [[nodiscard]] AccessibilityBridge& accessibility() { return m_accessibility; }
    [[nodiscard]] FrameScheduler& scheduler() { return m_scheduler; }

    // Answers for the editable text that has the keyboard, in the widget's coordinates.
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    [[nodiscard]] int paintEventCount() const { return m_paintEventCount; }
    [[nodiscard]] const QRegion& lastPaintedRegion() const { return m_lastPaintedRegion; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool startSystemMove() override;
    void updateMediaFacts();
    void updateLifecycle();
    void repaintDirtyAreas();
    void textInputChanged();

    FrameScheduler m_scheduler;
    ViewRoot m_root;
    EventIntake m_intake{m_root};
    AccessibilityBridge m_accessibility{m_root, *this};
    int m_paintEventCount = 0;
    QRegion m_lastPaintedRegion;
};

} // namespace toolkit
