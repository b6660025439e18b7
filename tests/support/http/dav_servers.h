#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace network_test {

// A real WebDAV server run as a child process from a generated configuration in a temporary
// folder, on a free loopback port; stopped and removed when it goes out of scope.
class DavServer {
public:
    enum class Kind { LighttpdBasic, ApacheDigest };

    // Fails the calling test (through the returned false) when the server binary is missing
    // or the server does not answer within a few seconds.
    [[nodiscard]] bool start(Kind kind, const QString& user, const QString& password);
    ~DavServer();

    [[nodiscard]] QString url() const;
    [[nodiscard]] QString storedFile(const QString& relativePath) const;
    [[nodiscard]] QString failure() const { return m_failure; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
    QString m_failure;
};

} // namespace network_test
