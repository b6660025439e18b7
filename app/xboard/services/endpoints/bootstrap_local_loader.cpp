#include "app/xboard/services/endpoints/bootstrap_local_loader.h"

#include "app/settings/preference_cache.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"

#include <QFile>

#include <algorithm>
#include <exception>

namespace xbpanel {
namespace {

// Packaged assets are small; anything larger is not one of ours.
constexpr qint64 kMaxAssetBytes = 1 << 20;

bool isHttps(const std::string& url)
{
    return url.rfind("https://", 0) == 0;
}

std::string trimmed(const std::string& text)
{
    return QString::fromStdString(text).trimmed().toStdString();
}

} // namespace

AssetReader assetFolderReader(QString root)
{
    return [root = std::move(root)](const QString& path) -> std::optional<QByteArray> {
        QFile file(root + QLatin1Char('/') + path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxAssetBytes)
            return std::nullopt;
        return file.read(kMaxAssetBytes);
    };
}

BootstrapLocalLoader::BootstrapLocalLoader(BootstrapDecryptor decryptor,
                                           settings::PreferenceCache& preferences,
                                           AssetReader readAsset, std::string flavorId)
    : m_decryptor(std::move(decryptor)), m_preferences(preferences),
      m_readAsset(std::move(readAsset)), m_flavorId(std::move(flavorId))
{}

std::optional<BootstrapPayload> BootstrapLocalLoader::load()
{
    if (std::optional<BootstrapPayload> payload = fromCache()) {
        SentryBootstrap::setTag("bootstrap.envelope_source", "cache");
        return payload;
    }
    if (std::optional<BootstrapPayload> payload = fromAsset()) {
        SentryBootstrap::setTag("bootstrap.envelope_source", "fallback_asset");
        return payload;
    }
    SentryBootstrap::setTag("bootstrap.envelope_source", "none");
    return std::nullopt;
}

std::optional<BootstrapPayload> BootstrapLocalLoader::fromCache()
{
    const std::optional<std::string> cached = m_preferences.getString(kBootstrapCacheKey);
    if (!cached)
        return std::nullopt;
    std::optional<BootstrapPayload> payload = opened(QByteArray::fromStdString(*cached));
    if (!payload)
        (void)m_preferences.remove(kBootstrapCacheKey);
    return payload;
}

std::optional<BootstrapPayload> BootstrapLocalLoader::fromAsset() const
{
    const QString path =
        QStringLiteral("flavors/%1/assets/fallback.bin").arg(QString::fromStdString(m_flavorId));
    const std::optional<QByteArray> asset = m_readAsset ? m_readAsset(path) : std::nullopt;
    return asset ? opened(*asset) : std::nullopt;
}

std::optional<BootstrapPayload> BootstrapLocalLoader::opened(const QByteArray& envelopeJson) const
{
    const records::Json document = records::Json::parse(envelopeJson.toStdString(), nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    try {
        return m_decryptor.decrypt(BootstrapEnvelope::fromJson(document)).payload;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<std::string> BootstrapLocalLoader::readNextBootstrapUrls() const
{
    const std::optional<std::string> stored = m_preferences.getString(kNextBootstrapUrlsKey);
    if (!stored)
        return {};
    const records::Json list = records::Json::parse(*stored, nullptr, false);
    std::vector<std::string> urls;
    if (!list.is_array())
        return urls;
    for (const records::Json& url : list)
        if (url.is_string() && isHttps(url.get<std::string>()))
            urls.push_back(url.get<std::string>());
    return urls;
}

void BootstrapLocalLoader::saveNextBootstrapUrls(const std::vector<std::string>& urls)
{
    records::Json kept = records::Json::array();
    for (const std::string& url : urls)
        if (const std::string clean = trimmed(url); isHttps(clean))
            kept.push_back(clean);
    if (kept.empty())
        (void)m_preferences.remove(kNextBootstrapUrlsKey);
    else
        (void)m_preferences.setString(kNextBootstrapUrlsKey, kept.dump());
}

void BootstrapLocalLoader::saveCache(const BootstrapEnvelope& envelope)
{
    (void)m_preferences.setString(kBootstrapCacheKey, envelope.toJson().dump());
}

std::vector<std::string> mergeBootstrapUrls(const std::vector<std::string>& stored,
                                            const std::vector<std::string>& builtIn)
{
    std::vector<std::string> merged;
    for (const auto* list : {&stored, &builtIn})
        for (const std::string& url : *list)
            if (const std::string clean = trimmed(url);
                !clean.empty() && std::find(merged.begin(), merged.end(), clean) == merged.end())
                merged.push_back(clean);
    return merged;
}

} // namespace xbpanel
