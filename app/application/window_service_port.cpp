/*
 * Passes hide and close to the window service and minimise to the service's window, and adds a
 * counter to geometry capture that tells the newest capture from older ones still pending.
 */
#include "app/application/window_service_port.h"

#include "app/plugins/window/desktop_window.h"
#include "app/plugins/window/window_service.h"

namespace plugins {

WindowServicePort::WindowServicePort(WindowService& service,
                                     std::function<models::WindowProps()> currentProps)
    : m_service(service), m_currentProps(std::move(currentProps))
{}

QCoro::Task<std::optional<models::WindowProps>> WindowServicePort::captureGeometry()
{
    // Taken before the first suspension: if a second call starts while the first is pending, the
    // first resumes with 1 against 2 and gives nothing, even if it finishes first.
    const std::uint64_t generation = ++m_generation;
    auto capturing = m_service.captureGeometry(m_currentProps());
    std::optional<models::WindowProps> captured = co_await std::move(capturing);
    if (generation != m_generation)
        co_return std::nullopt;
    co_return captured;
}

QCoro::Task<void> WindowServicePort::hide()
{
    return m_service.hide();
}

QCoro::Task<void> WindowServicePort::minimize()
{
    return m_service.window().minimize();
}

QCoro::Task<void> WindowServicePort::close()
{
    return m_service.close();
}

} // namespace plugins
