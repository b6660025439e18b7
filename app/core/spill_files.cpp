/*
 * Handles replies and texts that the core puts into files instead of sending them directly. The
 * reading functions consume a file: it is deleted as soon as its bytes are in memory, before they
 * are checked, so a malformed file cannot be read a second time. isSpillFile and discard work
 * against the one folder held in m_directory, and discard uses the former to leave files elsewhere
 * alone.
 */
#include "app/core/spill_files.h"

#include "app/core/core_codes.h"
#include "app/core/tracker_infos.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/json_parse.h"
#include "app/models/record/record_codes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace core {

namespace {

// The file is removed even when it could not be opened, and only then is the failure thrown.
QByteArray readAndDelete(const QString& path)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    QByteArray bytes = opened ? file.readAll() : QByteArray();
    // Taken before close, which clears the error text.
    const QString reason = file.errorString();
    file.close();
    QFile::remove(path);
    if (!opened)
        throw records::CodedFailure(records::codes::kFileUnreadable, "Unable to read " +
                                                                         path.toStdString() + ": " +
                                                                         reason.toStdString());
    return bytes;
}

// Makes paths comparable as text: relative ones become absolute, and "/a/b/../c" becomes "/a/c".
// Symbolic links are not resolved.
QString normalised(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

SpillFiles::SpillFiles(QString directory) : m_directory(normalised(directory)) {}

SpillFiles SpillFiles::inDataFolder(const QString& dataDirectory)
{
    return SpillFiles(QDir(dataDirectory).filePath(QStringLiteral("responses")));
}

// Only files directly in the folder count: "responses/x" does, "responses/sub/x" does not, and
// "responses/../x" is resolved first and falls outside. The file need not exist.
bool SpillFiles::isSpillFile(const QString& path) const
{
    const QString parent = QFileInfo(normalised(path)).path();
#ifdef _WIN32
    return parent.compare(m_directory, Qt::CaseInsensitive) == 0;
#else
    return parent == m_directory;
#endif
}

// Meant for a value taken from a reply: anything but a string naming a file in the folder is
// ignored, and a failed removal is not reported.
void SpillFiles::discard(const records::Json& value) const
{
    if (!value.is_string())
        return;
    const QString path = QString::fromStdString(value.get<std::string>());
    if (isSpillFile(path))
        QFile::remove(path);
}

records::Json SpillFiles::readSpilledResponse(const QString& path, CoreMethod method)
{
    const QByteArray bytes = readAndDelete(path);
    if (!QByteArrayView(bytes).isValidUtf8())
        throw records::CodedFailure(core::codes::kSpillMalformed,
                                    "Spilled reply " + path.toStdString() + " is not UTF-8");
    records::Json json = records::parseJson(std::string_view(bytes.constData(), bytes.size()));
    if (!json.is_object())
        throw records::CodedFailure(core::codes::kSpillMalformed,
                                    "Spilled reply " + path.toStdString() + " is not an object");
    // A key holding null counts as not set, like a missing one.
    const auto isSet = [&json](const char* key) {
        const auto found = json.find(key);
        return found != json.end() && !found->is_null();
    };
    // A connection list is reshaped by trackerInfoListOf, but not when the reply carries an error
    // or names a further file. A missing result is passed on as null.
    if (method == CoreMethod::ConnectionList && !isSet("error") && !isSet("file"))
        json["result"] = trackerInfoListOf(json.value("result", records::Json()));
    return json;
}

// Like readSpilledResponse, but the bytes are returned as they are once they prove to be valid
// UTF-8, without parsing.
std::string SpillFiles::readSpilledText(const QString& path)
{
    const QByteArray bytes = readAndDelete(path);
    if (!QByteArrayView(bytes).isValidUtf8())
        throw records::CodedFailure(core::codes::kSpillMalformed,
                                    "Spilled text " + path.toStdString() + " is not UTF-8");
    return bytes.toStdString();
}

} // namespace core
