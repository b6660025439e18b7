#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace test_support {

// The desktop's settings as a session really keeps them, but the test's own: dconf in
// temporary configuration and runtime folders, written through a private session bus that
// starts dconf-service on demand. Nothing reaches the user's session or settings. Without the
// bus daemon or dconf's service installed, isReady() is false and the caller skips.
class PrivateDesktopSettings final {
public:
    PrivateDesktopSettings()
    {
        QDir(m_folder.path()).mkpath(QStringLiteral("config"));
        QDir(m_folder.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(m_folder.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
        m_base.insert(QStringLiteral("XDG_CONFIG_HOME"),
                      m_folder.filePath(QStringLiteral("config")));
        m_base.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                      m_folder.filePath(QStringLiteral("runtime")));
        m_base.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("dconf"));
        m_base.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        startBus();
    }

    ~PrivateDesktopSettings() { stopBus(); }

    PrivateDesktopSettings(const PrivateDesktopSettings&) = delete;
    PrivateDesktopSettings& operator=(const PrivateDesktopSettings&) = delete;

    [[nodiscard]] bool isReady() const { return !m_address.isEmpty(); }

    // The environment of a program that reads and writes these settings over the bus.
    [[nodiscard]] QProcessEnvironment withBus() const
    {
        QProcessEnvironment environment = m_base;
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        return environment;
    }

    // The same settings for a program whose session bus is gone: it still reads them, and
    // dconf's writes then fail to commit although the tool ends with 0.
    [[nodiscard]] QProcessEnvironment withoutBus() const
    {
        QProcessEnvironment environment = m_base;
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") +
                               m_folder.filePath(QStringLiteral("no-bus-here")));
        return environment;
    }

    // Merges these settings' variables into another environment.
    void addTo(QProcessEnvironment& environment, bool bus = true) const
    {
        const QProcessEnvironment source = bus ? withBus() : withoutBus();
        for (const QString& name :
             {QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("XDG_RUNTIME_DIR"),
              QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("DBUS_SESSION_BUS_ADDRESS")})
            environment.insert(name, source.value(name));
    }

private:
    void startBus()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty() || !QFile::exists(QStringLiteral("/usr/libexec/dconf-service")))
            return;
        m_bus = std::make_unique<QProcess>();
        // dconf-service inherits the daemon's environment, hence the test's folders.
        m_bus->setProcessEnvironment(m_base);
        m_bus->start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                              QStringLiteral("--print-address=1")});
        if (!m_bus->waitForStarted(10000))
            return;
        QByteArray line;
        while (!line.contains('\n') && m_bus->waitForReadyRead(10000))
            line += m_bus->readAllStandardOutput();
        m_address = QString::fromUtf8(line).trimmed();
    }

    void stopBus()
    {
        if (!m_bus)
            return;
        m_bus->terminate();
        if (!m_bus->waitForFinished(10000)) {
            m_bus->kill();
            m_bus->waitForFinished();
        }
    }

    QTemporaryDir m_folder;
    QProcessEnvironment m_base = QProcessEnvironment::systemEnvironment();
    std::unique_ptr<QProcess> m_bus;
    QString m_address;
};

} // namespace test_support
