#include "app/plugins/proxy/native/system_proxy_plugin.h"

#include "app/plugins/channel/platform_exception.h"
#include "app/plugins/proxy/native/platform/win/internet_proxy_options.h"
#include "app/plugins/proxy/native/proxy_snapshot_file.h"
#include "app/plugins/proxy/native/system_proxy_backend.h"

#include <QDir>

#include <exception>
#include <optional>

namespace plugins {
namespace {

const QString kFlags = QStringLiteral("flags");
const QString kServer = QStringLiteral("server");
const QString kBypass = QStringLiteral("bypass");
const QString kAutoconfigUrl = QStringLiteral("autoconfigUrl");

ProxySnapshotFile::Values valuesOf(const win::InternetProxyOptions& options)
{
    return {{kFlags, QString::number(options.flags)},
            {kServer, QString::fromStdWString(options.server)},
            {kBypass, QString::fromStdWString(options.bypass)},
            {kAutoconfigUrl, QString::fromStdWString(options.autoconfigUrl)}};
}

win::InternetProxyOptions optionsOf(const ProxySnapshotFile::Values& values)
{
    win::InternetProxyOptions options;
    options.flags = values.value(kFlags).toULong();
    options.server = values.value(kServer).toStdWString();
    options.bypass = values.value(kBypass).toStdWString();
    options.autoconfigUrl = values.value(kAutoconfigUrl).toStdWString();
    return options;
}

QString textOf(const win::InternetOptionsError& error)
{
    return QStringLiteral("Cannot %1 (os error %2)")
        .arg(QString::fromStdString(error.step))
        .arg(error.code);
}

// The LAN connection's proxy setting through WinINet, saved before the first change.
class InternetProxyBackend final : public SystemProxyBackend {
public:
    explicit InternetProxyBackend(QString snapshotPath) : m_snapshot(std::move(snapshotPath)) {}

    QCoro::Task<void> enable(int port, QStringList bypassList) override
    {
        const records::CodeEntry& code = codes::kStartProxyFailed;
        const ProxySnapshotFile::Values saved = savedOrCurrent(code);
        std::vector<std::wstring> bypass;
        for (const QString& entry : bypassList)
            bypass.push_back(entry.toStdWString());
        if (const auto failure =
                win::applyInternetProxyOptions(win::manualProxyOptions(port, bypass))) {
            restore(saved, code);
            throw PlatformException(code, textOf(*failure));
        }
        co_return;
    }

    QCoro::Task<void> disable() override
    {
        const records::CodeEntry& code = codes::kStopProxyFailed;
        std::optional<ProxySnapshotFile::Values> saved;
        try {
            saved = m_snapshot.load();
        } catch (const std::exception& error) {
            throw PlatformException(code, QString::fromUtf8(error.what()));
        }
        if (saved)
            restore(*saved, code);
        co_return;
    }

private:
    ProxySnapshotFile::Values savedOrCurrent(const records::CodeEntry& code) const
    {
        try {
            if (std::optional<ProxySnapshotFile::Values> saved = m_snapshot.load())
                return *saved;
            const auto current = win::readInternetProxyOptions();
            if (const auto* failure = std::get_if<win::InternetOptionsError>(&current))
                throw PlatformException(code, textOf(*failure));
            const ProxySnapshotFile::Values values =
                valuesOf(std::get<win::InternetProxyOptions>(current));
            m_snapshot.save(values);
            return values;
        } catch (const PlatformException&) {
            throw;
        } catch (const std::exception& error) {
            throw PlatformException(code, QString::fromUtf8(error.what()));
        }
    }

    void restore(const ProxySnapshotFile::Values& saved, const records::CodeEntry& code) const
    {
        if (const auto failure = win::applyInternetProxyOptions(optionsOf(saved)))
            throw PlatformException(code, textOf(*failure));
        try {
            m_snapshot.remove();
        } catch (const std::exception& error) {
            throw PlatformException(code, QString::fromUtf8(error.what()));
        }
    }

    ProxySnapshotFile m_snapshot;
};

} // namespace

std::shared_ptr<SystemProxyBackend> makeSystemProxyBackend(const QString& stateFolder,
                                                           std::shared_ptr<CommandRunner>)
{
    return std::make_shared<InternetProxyBackend>(
        QDir(stateFolder).filePath(QStringLiteral("system-proxy-saved.json")));
}

} // namespace plugins
