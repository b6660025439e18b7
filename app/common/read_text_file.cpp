/*
 * Loads a whole file into a string, telling a missing file (no value) apart from one that exists
 * but cannot be opened (a coded exception).
 */
#include "app/common/read_text_file.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"

#include <QFile>

#include <stdexcept>

namespace common {

std::optional<std::string> readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw records::CodedFailure(records::codes::kFileUnreadable,
                                    "Cannot read " + path.toStdString() + ": " +
                                        file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    // Passing the size keeps embedded null bytes, where the pointer alone would end the text.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace common
