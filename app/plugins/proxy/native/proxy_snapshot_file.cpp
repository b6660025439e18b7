#include "app/plugins/proxy/native/proxy_snapshot_file.h"

#include "app/common/safe_file_write.h"
#include "app/models/record/coded_failure.h"
#include "app/plugins/plugins_codes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace plugins {
namespace {

[[noreturn]] void fail(const QString& what, const QString& path, const QString& reason)
{
    throw records::CodedFailure(plugins::codes::kProxySnapshotFailed,
                                QStringLiteral("%1 %2: %3").arg(what, path, reason).toStdString());
}

} // namespace

ProxySnapshotFile::ProxySnapshotFile(QString path) : m_path(std::move(path)) {}

std::optional<ProxySnapshotFile::Values> ProxySnapshotFile::load() const
{
    QFile file(m_path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot read saved proxy settings"), m_path, file.errorString());
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        fail(QStringLiteral("Saved proxy settings are damaged"), m_path,
             QStringLiteral("not a JSON object"));
    Values values;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString())
            fail(QStringLiteral("Saved proxy settings are damaged"), m_path,
                 QStringLiteral("the value of %1 is not a text").arg(it.key()));
        values.insert(it.key(), it.value().toString());
    }
    return values;
}

void ProxySnapshotFile::save(const Values& values) const
{
    QJsonObject object;
    for (auto it = values.begin(); it != values.end(); ++it)
        object.insert(it.key(), it.value());
    try {
        common::writeFileSafely(m_path, QJsonDocument(object).toJson());
    } catch (const std::runtime_error& error) {
        fail(QStringLiteral("Cannot save proxy settings to"), m_path,
             QString::fromStdString(error.what()));
    }
}

void ProxySnapshotFile::remove() const
{
    QFile file(m_path);
    if (file.exists() && !file.remove())
        fail(QStringLiteral("Cannot remove saved proxy settings"), m_path, file.errorString());
}

} // namespace plugins
