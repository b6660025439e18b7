#pragma once

#include "app/plugins/channel/method_channel.h"
#include "app/plugins/tray/tray_codec.h"
#include "app/plugins/tray/tray_environment.h"
#include "app/plugins/tray/tray_event.h"
#include "reactive/serial_task_scheduler.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <optional>

namespace plugins {

// The application's end of the tray channel. Operations run one at a time in call order; each
// caller sees only its own operation's outcome, and a failed one does not hold up the next.
// Clicks on menu entries run the callbacks of the menu last encoded, even when showing it cost
// no native call because it had not changed. Lives as long as the program; main thread only.
class Tray final : public QObject {
    Q_OBJECT

public:
    Tray(MethodChannel channel, TrayEnvironment environment);
    ~Tray() override;
    Tray(const Tray&) = delete;
    Tray& operator=(const Tray&) = delete;

    // Shows the icon and menu a TraySpec describes; one equal to what is shown makes no native
    // call. When the native side does not answer true, the next show calls it again regardless.
    QCoro::Task<void> show(TraySpec spec);
    // Forgets the menu and removes the icon when it is shown.
    QCoro::Task<void> hide();
    // Opens the menu when the icon is shown.
    QCoro::Task<void> openMenu();

    template <typename T>
    QCoro::Task<T> enqueue(std::function<QCoro::Task<T>()> operation)
    {
        return m_queue.run<T>(std::move(operation));
    }

    [[nodiscard]] bool isVisible() const { return m_visible; }

signals:
    void trayEvent(plugins::TrayEvent event);

private:
    QCoro::Task<void> showNow(TraySpec spec);
    QCoro::Task<void> hideNow();
    QCoro::Task<void> openMenuNow();
    QCoro::Task<QVariant> onPlatformCall(QString method, QVariant arguments);
    void selectItem(const QVariant& arguments);
    [[nodiscard]] QVariantMap iconMap(const TrayIcon& icon) const;

    MethodChannel m_channel;
    TrayEnvironment m_environment;
    QHash<qint64, TrayMenuItem> m_items;
    std::optional<QString> m_signature;
    QString m_title;
    bool m_visible = false;
    reactive::SerialTaskScheduler m_queue;
};

} // namespace plugins
