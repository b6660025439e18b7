#include "app/common/system/mime_apps_list.h"

#include <QStringList>

namespace common {
namespace {

const QString kDefaultGroup = QStringLiteral("[Default Applications]");

bool isGroupHeader(const QString& line)
{
    return line.trimmed().startsWith(u'[');
}

bool isEntryFor(const QString& line, const QString& key)
{
    const qsizetype equals = line.indexOf(u'=');
    return equals > 0 && line.left(equals).trimmed() == key;
}

} // namespace

QString withDefaultHandler(const QString& list, const QString& mimeType, const QString& desktopId)
{
    const QString entry = mimeType + u'=' + desktopId;
    QStringList lines = list.isEmpty() ? QStringList() : list.split(u'\n');
    // A final newline leaves an empty last piece; it is put back when joining.
    const bool endedWithNewline = list.endsWith(u'\n');
    if (endedWithNewline)
        lines.removeLast();

    qsizetype group = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() == kDefaultGroup) {
            group = i;
            break;
        }
    }
    if (group < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(kDefaultGroup);
        lines.append(entry);
        return lines.join(u'\n') + u'\n';
    }

    qsizetype lastEntry = group;
    bool replaced = false;
    for (qsizetype i = group + 1; i < lines.size() && !isGroupHeader(lines[i]);) {
        if (isEntryFor(lines[i], mimeType)) {
            // Only the first line of a key counts for readers; a repeated one would only
            // confuse the next reader, so it goes.
            if (replaced) {
                lines.removeAt(i);
                continue;
            }
            lines[i] = entry;
            replaced = true;
        }
        if (!lines[i].trimmed().isEmpty())
            lastEntry = i;
        ++i;
    }
    if (!replaced)
        lines.insert(lastEntry + 1, entry);
    return lines.join(u'\n') + u'\n';
}

} // namespace common
