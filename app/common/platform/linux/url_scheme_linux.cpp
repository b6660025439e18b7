#include "app/common/system/url_scheme.h"

#include "app/common/common_print.h"
#include "app/common/safe_file_write.h"
#include "app/common/system/desktop_entry.h"
#include "app/common/system/mime_apps_list.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace common {
namespace {

// A handler list is a few kilobytes; one past this is not one the program should rewrite.
constexpr qint64 kMaxMimeAppsListBytes = 1024 * 1024;

// Makes the entry the scheme's default, so that a browser or "gio open" finds the program
// without asking. A list that cannot be read or is out of bounds is left alone: the program
// still starts, only links do not reach it.
void makeDefaultHandler(const QString& listPath, const QString& mimeType, const QString& entryId)
{
    QFile file(listPath);
    QByteArray current;
    if (file.exists()) {
        if (file.size() > kMaxMimeAppsListBytes || !file.open(QIODevice::ReadOnly)) {
            commonPrint().log("Left " + listPath.toStdString() +
                                  " unchanged: it is unreadable or larger than 1 MiB",
                              models::LogLevel::Warning);
            return;
        }
        current = file.read(kMaxMimeAppsListBytes);
    }
    const QByteArray merged =
        withDefaultHandler(QString::fromUtf8(current), mimeType, entryId).toUtf8();
    if (merged != current)
        writeFileSafely(listPath, merged);
}

// Writes the entry unless it already reads so; true when it was written. The entry is made
// anew from the program's own path at every start, so it goes without waiting for the disk: a
// power cut may lose it, and the next start writes it again.
bool writeEntryIfChanged(const QString& path, const QByteArray& text)
{
    QFile current(path);
    if (current.size() == text.size() && current.open(QIODevice::ReadOnly) &&
        current.readAll() == text)
        return false;
    writeRebuiltFile(path, text);
    return true;
}

// Whether the desktop's cache of handlers names the entry for the type.
bool cacheNames(const QString& applications, const QString& mimeType, const QString& entryId)
{
    QFile cache(QDir(applications).filePath(QStringLiteral("mimeinfo.cache")));
    if (cache.size() > kMaxMimeAppsListBytes || !cache.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = (mimeType + u'=').toUtf8();
    for (const QByteArray& read : cache.readAll().split('\n')) {
        if (read.startsWith(line) && read.mid(line.size()).split(';').contains(entryId.toUtf8()))
            return true;
    }
    return false;
}

// The desktop's cache of which entry handles which type; where the tool is missing, readers
// go by the entries themselves.
void refreshDesktopDatabase(const QString& applications)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!tool.isEmpty())
        QProcess::startDetached(tool, {applications});
}

} // namespace

void registerUrlScheme(const UrlSchemeRegistration& plan, const std::string& dataRoot,
                       const std::string& configRoot)
{
    const QString scheme = QString::fromStdString(plan.scheme);
    const QString entryId = QStringLiteral("%1-handler.desktop").arg(scheme);
    const QString applications =
        QDir(QString::fromStdString(dataRoot)).filePath(QStringLiteral("applications"));
    const QString mimeType = QStringLiteral("x-scheme-handler/") + scheme;
    const bool written = writeEntryIfChanged(
        QDir(applications).filePath(entryId),
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Pelaxon\n"
                       "Exec=%1 %u\n"
                       "NoDisplay=true\n"
                       "MimeType=%2;\n")
            .arg(desktopExecProgram(QString::fromStdString(plan.executable)), mimeType)
            .toUtf8());
    makeDefaultHandler(
        QDir(QString::fromStdString(configRoot)).filePath(QStringLiteral("mimeapps.list")),
        mimeType, entryId);
    // Starting the tool forks the whole program; a start that changed nothing it reads needs none.
    if (written || !cacheNames(applications, mimeType, entryId))
        refreshDesktopDatabase(applications);
}

} // namespace common
