#include "app/plugins/proxy/native/recorded_proxy_store.h"

#include "app/plugins/proxy/native/proxy_setting_key.h"
#include "app/plugins/proxy/native/proxy_snapshot_file.h"

namespace plugins {

RecordedProxyStore::RecordedProxyStore(QString path) : m_path(std::move(path)) {}

QCoro::Task<QString> RecordedProxyStore::read(ProxySettingKey key)
{
    const ProxySnapshotFile file(m_path);
    co_return file.load().value_or(ProxySnapshotFile::Values{}).value(key.path(), key.defaultValue);
}

QCoro::Task<void> RecordedProxyStore::write(ProxySettingKey key, QString value)
{
    const ProxySnapshotFile file(m_path);
    ProxySnapshotFile::Values values = file.load().value_or(ProxySnapshotFile::Values{});
    values.insert(key.path(), value);
    file.save(values);
    co_return;
}

} // namespace plugins
