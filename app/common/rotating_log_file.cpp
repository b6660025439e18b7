/*
 * Appends timestamped, redacted lines to a log file and moves the file aside when the next line
 * would exceed the limit. The text is prepared before the lock is taken, so the redaction may run
 * on several threads at once; size check, rotation and write happen under the lock. The size is
 * measured on disk once, then tracked in memory.
 */
#include "app/common/rotating_log_file.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace common {
namespace {

// Cuts at a character boundary so the file stays valid UTF-8.
std::string cut(std::string text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    std::size_t end = limit;
    // Steps back over UTF-8 continuation bytes (10xxxxxx). A three-byte character starting at
    // limit − 1 is dropped whole, leaving limit − 1 bytes before the ellipsis.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text + "…";
}

} // namespace

RotatingLogFile::RotatingLogFile(QString path, Redact redact, std::int64_t maxBytes)
    : m_path(std::move(path)), m_redact(std::move(redact)), m_maxBytes(maxBytes)
{}

void RotatingLogFile::append(std::string_view line)
{
    // Redaction comes before the cut, since half a secret left at the cut might no longer be
    // recognised.
    const std::string safe =
        cut(m_redact ? m_redact(std::string(line)) : std::string(line), kMaxLineBytes);
    const QByteArray stamped = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8() +
                               ' ' + QByteArray::fromStdString(safe) + '\n';
    const std::lock_guard lock(m_mutex);
    if (!m_size)
        m_size = QFileInfo(m_path).size();
    // An empty file is not rotated, so a line larger than the whole bound is still written. When
    // rotation fails the line is dropped and the file does not grow.
    if (*m_size > 0 && *m_size + stamped.size() > m_maxBytes && !rotate())
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // Addresses and profile names end up here: readable by the user alone.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // After a short write the file's real length is uncertain, so the size is forgotten and the
    // next append measures it again.
    if (file.write(stamped) == stamped.size())
        *m_size += stamped.size();
    else
        m_size.reset();
}

bool RotatingLogFile::rotate()
{
    // QFile::rename() does not overwrite, so the older copy has to go first.
    QFile::remove(rotatedPath());
    if (!QFile::rename(m_path, rotatedPath()))
        return false;
    m_size = 0;
    return true;
}

} // namespace common
