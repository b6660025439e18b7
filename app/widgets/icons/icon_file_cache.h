#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace widgets {

// Downloaded icons on disk, one file per address named by a hash of it, so that a list of icons
// is not fetched again on the next run. A file older than the staleness period is still given
// out, marked stale, for the caller to fetch anew; past the file-count limit the oldest files go.
class IconFileCache final {
public:
    static constexpr std::chrono::hours kStaleAfter{24 * 30};
    static constexpr int kMaxFiles = 200;

    struct File {
        QByteArray bytes;
        bool stale = false;
    };

    using Clock = std::function<QDateTime()>;

    explicit IconFileCache(QString directory, Clock now = &QDateTime::currentDateTimeUtc,
                           int maxFiles = kMaxFiles);

    [[nodiscard]] std::optional<File> read(const QString& address) const;
    // Throws std::runtime_error when the file cannot be written.
    void store(const QString& address, const QByteArray& bytes);

    [[nodiscard]] QString pathOf(const QString& address) const;

private:
    void dropOldest() const;

    QString m_directory;
    Clock m_now;
    int m_maxFiles;
};

} // namespace widgets
