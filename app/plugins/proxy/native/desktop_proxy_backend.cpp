/*
 * Switches a desktop's proxy settings over to a local port and puts saved ones back, one key at a
 * time through a settings store. Reading gathers the known keys into a map from path to GVariant
 * text. Enabling and restoring each build an ordered list of writes, and both lists go through one
 * routine that writes everything and then reads it back. The position of the mode in a list
 * matters, because the mode decides whether the hosts are in use. That routine reports a failure
 * as text and success as an empty optional.
 */
#include "app/plugins/proxy/native/desktop_proxy_backend.h"

#include "app/plugins/proxy/native/desktop_bypass_hosts.h"
#include "app/plugins/proxy/native/gvariant_text.h"
#include "app/plugins/proxy/native/proxy_setting_key.h"
#include "app/plugins/proxy/native/proxy_settings_store.h"

#include <exception>

namespace plugins {
namespace {

// An unknown path gives a default key, which the caller recognises by its empty key name.
ProxySettingKey keyOf(const QString& path)
{
    for (const ProxySettingKey& key : proxy_keys::all()) {
        if (key.path() == path)
            return key;
    }
    return {};
}

// Everything but the mode first, so that no program sees the new mode with half-written hosts.
ProxySettingWrites enabledValues(int port, const QStringList& bypassList)
{
    ProxySettingWrites values;
    for (const ProxySettingKey& key : proxy_keys::all()) {
        if (key == proxy_keys::kMode)
            continue;
        QString value;
        // The cases run from single keys to key names shared by several schemas, and what is left
        // is taken for a host. A new key that is not a host needs its own case here. With port
        // 8080, a "port" key gets 8080, but 0 under a schema ending in ".ftp", whose host is empty
        // too.
        if (key == proxy_keys::kAutoconfigUrl)
            value = gvariant::string({});
        else if (key == proxy_keys::kIgnoreHosts)
            value = gvariant::stringArray(desktopBypassHosts(bypassList));
        else if (key.key == QLatin1String("use-authentication"))
            value = gvariant::boolean(false);
        else if (key.key == QLatin1String("port"))
            value = gvariant::integer(key.schema.endsWith(QLatin1String(".ftp")) ? 0 : port);
        else
            value = gvariant::string(key.schema.endsWith(QLatin1String(".ftp")) ? QString()
                                                                                : kLoopbackHost);
        values.emplace_back(key, value);
    }
    values.emplace_back(proxy_keys::kMode, gvariant::string(QStringLiteral("manual")));
    return values;
}

// A saved manual mode is written last, after its hosts; any other mode first, so that the
// application's hosts stop being used before anything else changes.
ProxySettingWrites restoredValues(const ProxySnapshotFile::Values& saved)
{
    ProxySettingWrites values;
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        const ProxySettingKey key = keyOf(it.key());
        // Paths that match no known key are skipped, and the mode is held back to be placed below.
        if (!key.key.isEmpty() && !(key == proxy_keys::kMode))
            values.emplace_back(key, it.value());
    }
    // A snapshot without a mode restores the key's default value.
    const QString mode = saved.value(proxy_keys::kMode.path(), proxy_keys::kMode.defaultValue);
    // Saved values are GVariant text, so the single quotes are part of the value compared.
    if (mode == QLatin1String("'manual'"))
        values.emplace_back(proxy_keys::kMode, mode);
    else
        values.emplace(values.begin(), proxy_keys::kMode, mode);
    return values;
}

} // namespace

DesktopProxyBackend::DesktopProxyBackend(std::unique_ptr<ProxySettingsStore> store,
                                         QString snapshotPath)
    : SnapshotProxyBackend(std::move(snapshotPath)), m_store(std::move(store))
{}

// Defined here, where the store's type is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
DesktopProxyBackend::~DesktopProxyBackend() = default;

QCoro::Task<ProxySnapshotFile::Values> DesktopProxyBackend::current()
{
    ProxySnapshotFile::Values values;
    for (ProxySettingKey key : proxy_keys::all()) {
        // The path is taken before the key is moved into the read.
        const QString path = key.path();
        QString value = co_await m_store->read(std::move(key));
        values.insert(path, std::move(value));
    }
    co_return values;
}

// The saved values go unused: what is written depends only on the port and the bypass list.
QCoro::Task<std::optional<QString>>
DesktopProxyBackend::pointAtCore(ProxySnapshotFile::Values, int port, QStringList bypassList)
{
    ProxySettingWrites writes = enabledValues(port, bypassList);
    co_return co_await write(std::move(writes));
}

QCoro::Task<std::optional<QString>> DesktopProxyBackend::writeBack(ProxySnapshotFile::Values saved)
{
    ProxySettingWrites writes = restoredValues(saved);
    co_return co_await write(std::move(writes));
}

// A settings tool may report success for a change it could not commit (dconf without its
// session bus), so every key is read back: only what the desktop now gives counts as written.
QCoro::Task<std::optional<QString>> DesktopProxyBackend::write(ProxySettingWrites writes)
{
    // The first failure ends the run and leaves earlier writes in place. When enabling, the mode
    // comes last, so a failure on another key leaves the mode unwritten.
    for (const auto& [key, value] : writes) {
        std::optional<QString> failure;
        try {
            auto writing = m_store->write(key, value);
            co_await std::move(writing);
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        if (failure)
            co_return failure;
    }
    // Reading starts only after the last write, and differences are collected rather than returned
    // at once, so the message names each key that did not hold.
    QStringList unchanged;
    for (const auto& [key, value] : writes) {
        QString now;
        std::optional<QString> failure;
        try {
            auto reading = m_store->read(key);
            now = co_await std::move(reading);
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        if (failure)
            co_return failure;
        // Compared by meaning, since the store may spell a value differently: "[]" matches the
        // "@as []" that was written.
        if (!gvariant::sameValue(now, value))
            unchanged.append(
                QStringLiteral("%1 reads %2 instead of %3").arg(key.path(), now, value));
    }
    if (unchanged.isEmpty())
        co_return std::nullopt;
    co_return QStringLiteral("The desktop did not keep the proxy settings written: ") +
        unchanged.join(QStringLiteral("; "));
}

} // namespace plugins
