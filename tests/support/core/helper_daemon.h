#pragma once

#include "app/core/helper_client.h"
#include "app/core/helper_endpoint.h"
#include "tests/support/await_task.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace core_test {

// The folder of the stand-in core with the helper and "manifest.json" beside it, as shipped.
inline QString shippedDirectory()
{
    return QFileInfo(QStringLiteral(OMBREL_CORE_PATH)).absolutePath();
}

// The real helper program as a daemon owned by the test's account, publishing its port under
// a service root of its own; stopped like the service manager stops it.
class HelperDaemon final {
public:
    HelperDaemon() : m_root(QStringLiteral(CORE_TEST_SCRATCH "/helper-XXXXXX"))
    {
        storeOwnerKey();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OMBREL_HELPER_ROOT"), m_root.path());
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(
            QDir(shippedDirectory()).filePath(QStringLiteral("OmbrelHelperService")),
            {QStringLiteral("--owner-sid"), QStringLiteral("S-1-22-1-%1").arg(::geteuid())});
        test_support::processUntil([this] { return core::readHelperPort(location()) != 0; });
    }
    ~HelperDaemon()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(15000))
            m_process.kill();
        m_process.waitForFinished();
    }

    [[nodiscard]] core::HelperLocation location() const
    {
        return core::HelperLocation{m_root.path().toStdString(), ::geteuid()};
    }
    [[nodiscard]] int port() const { return core::readHelperPort(location()); }
    [[nodiscard]] core::HelperClientSetup clientSetup() const
    {
        return core::HelperClientSetup::forApplication(shippedDirectory(), location());
    }

    // The key an installation would have stored, for the service and for this account.
    static constexpr const char* kOwnerKey =
        "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

private:
    void storeOwnerKey() const
    {
        const auto write = [](const QString& path, QFile::Permissions permissions) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray(kOwnerKey) + '\n');
            file.setPermissions(permissions);
        };
        write(QDir(m_root.path()).filePath(QStringLiteral("ServiceKey")),
              QFile::ReadOwner | QFile::WriteOwner);
        QDir(m_root.path()).mkdir(QStringLiteral("Owner"));
        write(QDir(m_root.path()).filePath(QStringLiteral("Owner/Key")), QFile::ReadOwner);
    }

    QTemporaryDir m_root;
    QProcess m_process;
};

} // namespace core_test
