#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace plugins {

// The proxy settings as they were before the application changed them, kept on disk so that
// a later run can put them back after a crash.
class ProxySnapshotFile final {
public:
    using Values = QMap<QString, QString>;

    explicit ProxySnapshotFile(QString path);

    [[nodiscard]] const QString& path() const { return m_path; }

    // None when nothing is saved; throws std::runtime_error when the file cannot be read or is
    // not a map of texts, and leaves it in place.
    [[nodiscard]] std::optional<Values> load() const;
    // Replaces the file atomically; throws std::runtime_error on failure.
    void save(const Values& values) const;
    // Throws std::runtime_error when the file exists and cannot be removed.
    void remove() const;

private:
    QString m_path;
};

} // namespace plugins
