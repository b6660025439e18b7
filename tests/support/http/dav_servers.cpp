/*
 * Launches lighttpd with basic authentication or Apache with digest authentication as a child
 * process serving WebDAV from a temporary folder. `start` prepares folders, credentials and
 * configuration, launches the program and polls its port until a connection succeeds. On failure
 * it returns false and keeps the reason in `m_failure`. The destructor stops whatever process is
 * still running.
 */
#include "tests/support/http/dav_servers.h"

#include "app/common/md5_hex.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace network_test {

namespace {

// Port 0 lets the system choose. The probe closes on return, which frees the number for the server
// to bind.
int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
}

// Only a TCP connection is tried, for up to 100 ms; no HTTP request is sent.
bool answers(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    return socket.waitForConnected(100);
}

QByteArray lighttpdConfig(const QString& root, int port)
{
    // Each `arg` call replaces every occurrence of the lowest marker left, so the root must be
    // passed before the port.
    return QString(R"(server.document-root = "%1/dav"
server.bind = "127.0.0.1"
server.port = %2
server.errorlog = "%1/error.log"
server.upload-dirs = ( "%1/upload" )
server.modules = ( "mod_webdav", "mod_auth", "mod_authn_file" )
webdav.activate = "enable"
webdav.is-readonly = "disable"
auth.backend = "plain"
auth.backend.plain.userfile = "%1/users"
auth.require = ( "" => ( "method" => "basic", "realm" => "dav", "require" => "valid-user" ) )
)")
        .arg(root)
        .arg(port)
        .toUtf8();
}

QByteArray apacheConfig(const QString& root, int port)
{
    const QString modules = "/usr/lib/apache2/modules/";
    QString config;
    // The name fills both of its markers: "dav" gives `LoadModule dav_module
    // /usr/lib/apache2/modules/mod_dav.so`.
    for (const char* module : {"mpm_event", "authz_core", "authz_user", "authn_core", "authn_file",
                               "auth_digest", "dav", "dav_fs"})
        config += QString("LoadModule %1_module %2mod_%1.so\n").arg(module, modules);
    config += QString(R"(ServerRoot "%1"
ServerName 127.0.0.1
Listen 127.0.0.1:%2
PidFile "%1/httpd.pid"
ErrorLog "%1/error.log"
DefaultRuntimeDir "%1"
User nobody
Group nogroup
DocumentRoot "%1/dav"
DavLockDB "%1/lock/DavLock"
<Directory "%1/dav">
  Dav On
  AuthType Digest
  AuthName "dav"
  AuthDigestProvider file
  AuthUserFile "%1/users"
  Require valid-user
</Directory>
)")
                  .arg(root)
                  .arg(port);
    return config.toUtf8();
}

} // namespace

bool DavServer::start(Kind kind, const QString& user, const QString& password)
{
    const QString root = m_dir.path();
    // The Apache configuration names `nobody` as its user, so the folders it writes to must be
    // open to users other than their owner.
    for (const char* folder : {"dav", "upload", "lock"}) {
        QDir(root).mkpath(folder);
        QFile::setPermissions(root + "/" + folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                  QFileDevice::WriteOther | QFileDevice::ExeOther);
    }
    // QTemporaryDir creates its folder for the owner alone; without this, another user could not
    // reach the folders inside.
    QFile::setPermissions(root, QFileInfo(root).permissions() | QFileDevice::ExeOther |
                                    QFileDevice::ReadOther);
    m_port = freePort();
    QString program;
    QStringList arguments;
    if (kind == Kind::LighttpdBasic) {
        program = "/usr/sbin/lighttpd";
        writeFile(root + "/users", (user + ":" + password + "\n").toUtf8());
        writeFile(root + "/server.conf", lighttpdConfig(root, m_port));
        // `-D` keeps lighttpd in the foreground, so that QProcess holds the server itself and can
        // stop it. `-X` does the same for Apache below.
        arguments = {"-D", "-f", root + "/server.conf"};
    } else {
        program = "/usr/sbin/apache2";
        // Digest files store the MD5 of user, realm and password joined by colons. The realm "dav"
        // must equal `AuthName` in the configuration, or no login would match.
        const std::string hash = common::md5Hex((user + ":dav:" + password).toStdString());
        writeFile(root + "/users",
                  (user + ":dav:").toUtf8() + QByteArray::fromStdString(hash) + "\n");
        QFile::setPermissions(root + "/users", QFileDevice::ReadOwner | QFileDevice::ReadOther);
        writeFile(root + "/server.conf", apacheConfig(root, m_port));
        arguments = {"-X", "-f", root + "/server.conf"};
    }
    // Checked before `m_process` is created, so the destructor then has nothing to stop.
    if (!QFileInfo(program).isExecutable()) {
        m_failure = program + " is not installed";
        return false;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->start(program, arguments);
    QElapsedTimer waited;
    waited.start();
    // Polls for up to ten seconds, and gives up sooner once QProcess reports that the child is not
    // running.
    while (waited.elapsed() < 10000) {
        if (m_process->state() == QProcess::NotRunning)
            break;
        if (answers(m_port))
            return true;
        QThread::msleep(20);
    }
    // Gives QProcess a moment to gather the last output. The failure text joins that output with
    // the error log, since a server may report in either place.
    m_process->waitForFinished(100);
    QFile log(root + "/error.log");
    log.open(QIODevice::ReadOnly);
    m_failure = program + " did not start: " + QString::fromUtf8(m_process->readAll()) +
                QString::fromUtf8(log.readAll());
    return false;
}

DavServer::~DavServer()
{
    // Asks politely first, kills after five seconds, then waits once more so that the process can
    // be reaped before the folder is removed.
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(5000))
            m_process->kill();
        m_process->waitForFinished(1000);
    }
}

QString DavServer::url() const
{
    return QString("http://127.0.0.1:%1/").arg(m_port);
}

QString DavServer::storedFile(const QString& relativePath) const
{
    return m_dir.path() + "/dav/" + relativePath;
}

} // namespace network_test
