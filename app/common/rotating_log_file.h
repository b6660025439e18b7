#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// The program's log on disk, kept because a desktop start throws stderr away. Every line is
// passed through the redaction first, so what the file holds may be sent along with a report.
// The file stays under its size bound: the line that would cross it first moves the file to
// "<path>.1", replacing the older copy, so the two together never pass twice the bound. Lines
// may come from any thread; a line that cannot be written is dropped, never thrown, since the
// log must not become a way for the program to fail.
class RotatingLogFile final {
public:
    using Redact = std::function<std::string(const std::string&)>;

    static constexpr std::int64_t kDefaultMaxBytes = 1024 * 1024;
    // A single line longer than this is cut, so one huge message cannot flush the whole log.
    static constexpr std::size_t kMaxLineBytes = 16 * 1024;

    RotatingLogFile(QString path, Redact redact, std::int64_t maxBytes = kDefaultMaxBytes);

    [[nodiscard]] const QString& path() const { return m_path; }
    [[nodiscard]] QString rotatedPath() const { return m_path + QStringLiteral(".1"); }

    void append(std::string_view line);

private:
    [[nodiscard]] bool rotate();

    QString m_path;
    Redact m_redact;
    std::int64_t m_maxBytes;
    std::mutex m_mutex;
    std::optional<std::int64_t> m_size;
};

} // namespace common
