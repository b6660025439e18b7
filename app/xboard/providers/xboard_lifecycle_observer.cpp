/*
 * Runs the resume steps synchronously before raceAll(), so a step that throws also keeps the race
 * from starting; pausing only writes a log line.
 */
#include "app/xboard/providers/xboard_lifecycle_observer.h"

#include "app/xboard/services/endpoints/endpoint_race_controller.h"

#include <QDebug>

namespace xbpanel {

void XboardLifecycleObserver::onResumed()
{
    for (const std::function<void()>& step : m_resumeSteps)
        step();
    m_controller.raceAll();
}

void XboardLifecycleObserver::onPaused()
{
    qInfo().noquote() << QStringLiteral("[XboardLifecycle] paused (desktop) → Timer 保持运行");
}

} // namespace xbpanel
