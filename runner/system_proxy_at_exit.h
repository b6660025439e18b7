#pragma once

#include <QObject>
#include <QString>

namespace runner {

// Puts the desktop's proxy settings back where the program may end without its exit
// sequence: at logout, on the session's commit-data request and on aboutToQuit, before
// anything else is done about them; when the process exits from under its event loop, as the
// platform plugin makes it when the display connection is lost; and when the exit sequence
// gives up on a hung step and ends the process at once, perhaps halfway through its own
// restore. Made before the window plugin, so that its commit-data handler runs first. One
// instance per process; the exit handlers stay registered for the process's life and do
// nothing once this ended.
class SystemProxyAtExit final : public QObject {
public:
    explicit SystemProxyAtExit(QString stateFolder);
    ~SystemProxyAtExit() override;
    SystemProxyAtExit(const SystemProxyAtExit&) = delete;
    SystemProxyAtExit& operator=(const SystemProxyAtExit&) = delete;

private:
    QString m_stateFolder;
};

} // namespace runner
