#include "app/plugins/proxy/native/snapshot_proxy_backend.h"

#include "app/plugins/channel/platform_exception.h"

#include <exception>

namespace plugins {

SnapshotProxyBackend::SnapshotProxyBackend(QString snapshotPath)
    : m_snapshot(std::move(snapshotPath))
{}

QCoro::Task<void> SnapshotProxyBackend::enable(int port, QStringList bypassList)
{
    const records::CodeEntry& code = codes::kStartProxyFailed;
    ProxySnapshotFile::Values saved;
    std::optional<QString> failure;
    try {
        saved = co_await savedOrCurrent();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (failure)
        throw PlatformException(code, *failure);

    failure = co_await pointAtCore(saved, port, std::move(bypassList));
    if (!failure)
        co_return;
    if (const std::optional<QString> restoreFailure = co_await restore(std::move(saved)))
        throw PlatformException(code, *failure + QStringLiteral("; restoring failed too: ") +
                                          *restoreFailure);
    throw PlatformException(code, *failure);
}

QCoro::Task<void> SnapshotProxyBackend::disable()
{
    const records::CodeEntry& code = codes::kStopProxyFailed;
    std::optional<ProxySnapshotFile::Values> saved;
    try {
        saved = m_snapshot.load();
    } catch (const std::exception& error) {
        throw PlatformException(code, QString::fromUtf8(error.what()));
    }
    if (!saved)
        co_return;
    if (const std::optional<QString> failure = co_await restore(std::move(*saved)))
        throw PlatformException(code, *failure);
}

QCoro::Task<ProxySnapshotFile::Values> SnapshotProxyBackend::savedOrCurrent()
{
    if (std::optional<ProxySnapshotFile::Values> saved = m_snapshot.load())
        co_return *saved;
    ProxySnapshotFile::Values values = co_await current();
    m_snapshot.save(values);
    co_return values;
}

// The snapshot file goes only once every saved setting is back, so a failed restore can be
// retried, also by a later run.
QCoro::Task<std::optional<QString>> SnapshotProxyBackend::restore(ProxySnapshotFile::Values saved)
{
    if (std::optional<QString> failure = co_await writeBack(std::move(saved)))
        co_return failure;
    try {
        m_snapshot.remove();
    } catch (const std::exception& error) {
        co_return QString::fromUtf8(error.what());
    }
    co_return std::nullopt;
}

} // namespace plugins
