#include "app/common/system/desktop_entry.h"

#include "app/common/safe_file_write.h"

namespace common {

QString desktopExecProgram(const QString& program)
{
    QString escaped;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            escaped += u'\\';
        escaped += c;
    }
    // A literal percent sign is doubled in Exec values.
    escaped.replace(u'%', QStringLiteral("%%"));
    return u'"' + escaped + u'"';
}

void writeDesktopEntry(const QString& path, const QString& text)
{
    writeFileSafely(path, text.toUtf8());
}

} // namespace common
