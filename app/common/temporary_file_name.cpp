/*
 * Makes and recognises temporary names through one shared mark, so both functions must keep using
 * the same constant.
 */
#include "app/common/temporary_file_name.h"

#include "app/common/unique_suffix.h"

namespace common {

QString temporaryPathFor(const QString& target)
{
    return target + kTemporaryFileMark + QString::fromStdString(uniqueSuffix());
}

bool isTemporaryFileName(const QString& fileName)
{
    return fileName.contains(kTemporaryFileMark);
}

} // namespace common
