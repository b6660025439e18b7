/*
 * Manages starting the program at login through a desktop entry in the autostart folder under the
 * configuration root. The entry file is the only state: enabling writes it, disabling removes it,
 * and the query reads it afresh each time.
 */
#include "app/common/system/auto_launch.h"

#include "app/common/system/desktop_entry.h"

#include <QDir>
#include <QFile>

namespace common {

namespace {

QString entryPath(const std::string& configRoot, const std::string& appName)
{
    return QDir(QString::fromStdString(configRoot))
        .filePath(QStringLiteral("autostart/%1.desktop").arg(QString::fromStdString(appName)));
}

} // namespace

bool AutoLaunch::isEnabled() const
{
    QFile file(entryPath(m_configRoot, m_appName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Built with the same quoting as enable(), because the lines are compared as whole text. An
    // entry that starts the program from another path therefore counts as not enabled.
    const QString expected =
        QStringLiteral("Exec=") + desktopExecProgram(QString::fromStdString(m_executable));
    bool sameProgram = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        // Either line switches the entry off wherever it stands, so a matching Exec line must not
        // end the loop early.
        if (line == QStringLiteral("Hidden=true") ||
            line == QStringLiteral("X-GNOME-Autostart-enabled=false"))
            return false;
        sameProgram = sameProgram || line == expected;
    }
    return sameProgram;
}

bool AutoLaunch::enable()
{
    try {
        // Passing both values to one arg() call fills them in a single pass, so a "%2" inside the
        // name is not replaced by the program.
        writeDesktopEntry(entryPath(m_configRoot, m_appName),
                          QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Exec=%2\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(QString::fromStdString(m_appName),
                                   desktopExecProgram(QString::fromStdString(m_executable))));
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool AutoLaunch::disable()
{
    const QString path = entryPath(m_configRoot, m_appName);
    // A missing entry already means disabled and counts as success.
    return !QFile::exists(path) || QFile::remove(path);
}

} // namespace common
