#include "app/common/stored_item_files.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace common {

bool copyFileSafely(const QString& source, const QString& target)
{
    QFile input(source);
    if (!input.exists())
        return false;
    if (!input.open(QIODevice::ReadOnly))
        throw records::CodedFailure(records::codes::kFileUnreadable,
                                    "Cannot read " + source.toStdString() + ": " +
                                        input.errorString().toStdString());
    writeFileSafely(target, input.readAll());
    return true;
}

std::optional<std::string> readStoredText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

std::optional<models::FileInfo> readFileInfo(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    models::FileInfo result{info.size(), std::nullopt};
    const QDateTime modified = info.lastModified();
    if (modified.isValid() && modified.date().year() >= 1971)
        result.lastModified =
            models::DateTime::fromMillisecondsSinceEpoch(modified.toMSecsSinceEpoch());
    return result;
}

} // namespace common
