#include "app/common/delivery_note.h"

#include "app/common/safe_file_write.h"

#include <QDir>
#include <QFile>

namespace common {
namespace {

// A path, with room to spare for the longest a system allows.
constexpr qint64 kMaxNoteBytes = 64 << 10;

} // namespace

void writeDeliveryNote(const QString& workDir, const QString& target)
{
    writeFileSafely(QDir(workDir).filePath(kDeliveryNoteName), target.toUtf8(),
                    FileAccess::OwnerOnly);
}

std::optional<QString> readDeliveryNote(const QString& workDir)
{
    QFile note(QDir(workDir).filePath(kDeliveryNoteName));
    if (!note.open(QIODevice::ReadOnly) || note.size() > kMaxNoteBytes)
        return std::nullopt;
    const QString target = QString::fromUtf8(note.readAll());
    if (target.isEmpty() || !QDir::isAbsolutePath(target))
        return std::nullopt;
    return target;
}

} // namespace common
