#include "app/manager/tray_manager.h"

#include "app/common/common_print.h"
#include "app/plugins/tray/tray.h"
#include "app/presentation/error_text.h"
#include "app/providers/running_state.h"
#include "app/providers/runtime_holders.h"
#include "app/ui/screen_state.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include <QObject>

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace manager {
namespace {

void logTrayFailure(const std::exception_ptr& error)
{
    common::commonPrint().log("Tray operation failed: " + presentation::describeError(error),
                              models::LogLevel::Error);
}

class TrayManagerState final : public ui::ScreenState<TrayManager> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override { return component().child(); }

protected:
    void initState() override
    {
        const TrayManagerPorts& ports = component().ports();
        m_events = std::make_unique<QObject>();
        QObject::connect(&ports.tray, &plugins::Tray::trayEvent, m_events.get(),
                         [this](plugins::TrayEvent event) { handleTrayEvent(event); });
        listen(providers::trayStateProvider,
               [this](const models::TrayState* previous, const models::TrayState& next) {
                   if (previous && *previous != next)
                       schedule();
               });
        listen(providers::loadedLocaleProvider, [this](const std::optional<std::string>* previous,
                                                       const std::optional<std::string>& next) {
            if (previous && previous->has_value() && next.has_value() && *previous != next)
                schedule();
        });
    }

    void dispose() override { m_events.reset(); }

private:
    void handleTrayEvent(plugins::TrayEvent event)
    {
        const TrayManagerPorts& ports = component().ports();
        if (event == plugins::TrayEvent::IconActivated) {
            if (ports.showWindow)
                ports.showWindow();
        } else if (event == plugins::TrayEvent::MenuRequested) {
            reactive::spawn(openMenu(ports.tray), "openTrayMenu");
        }
    }

    static QCoro::Task<void> openMenu(plugins::Tray& tray)
    {
        try {
            auto opening = tray.openMenu();
            co_await std::move(opening);
        } catch (...) {
            logTrayFailure(std::current_exception());
        }
    }

    void schedule()
    {
        if (m_updating) {
            m_dirty = true;
            return;
        }
        m_updating = true;
        reactive::spawn(run(), "updateTray");
    }

    QCoro::Task<void> run()
    {
        const auto alive = this->alive();
        // Copied: the rebuild outlives nothing of this state but may outlive the component.
        const std::function<QCoro::Task<void>()> update = component().ports().updateTray;
        try {
            do {
                m_dirty = false;
                auto updating = update();
                co_await std::move(updating);
                if (!alive.isAlive())
                    co_return;
            } while (m_dirty);
            m_updating = false;
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            if (alive.isAlive()) {
                m_updating = false;
                if (m_dirty)
                    schedule();
            }
            logTrayFailure(error);
        }
    }

    std::unique_ptr<QObject> m_events;
    bool m_updating = false;
    bool m_dirty = false;
};

} // namespace

TrayManager::TrayManager(TrayManagerPorts ports, toolkit::ComponentPtr child)
    : m_ports(std::move(ports)), m_child(std::move(child))
{}

std::unique_ptr<toolkit::State> TrayManager::createState() const
{
    return std::make_unique<TrayManagerState>();
}

} // namespace manager
