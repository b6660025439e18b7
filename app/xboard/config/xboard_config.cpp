/*
 * Builds the panel configuration record in two layers: the constants of the build first, then up
 * to three values that the system settings may replace. Settings text is trimmed and
 * length-checked before it reaches the URL and key parsers. The record is filled in locally and
 * returned by value, so no state is shared between calls.
 */
#include "app/xboard/config/xboard_config.h"

#include "app/xboard/config/build_values.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QUrl>

#include <algorithm>

namespace xbpanel {
namespace {

// Longer texts are not a deployment's values but a damaged or hostile settings file, and read
// as an unusable value.
constexpr qsizetype kMaxSettingLength = 4096;
// A longer list is refused whole rather than cut: 17 URLs leave the built-in list in place.
constexpr std::size_t kMaxBootstrapUrls = 16;

std::string trimmed(const std::string& text)
{
    return QString::fromStdString(text).trimmed().toStdString();
}

bool isWebUrl(const std::string& text)
{
    // The host test is needed on top of isValid(), since a URL can parse without one. QUrl
    // lower-cases the scheme, so "HTTPS" passes too.
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == u"http" || url.scheme() == u"https");
}

// None means the key is absent. An over-long value gives an empty text instead, which the URL,
// list and key parsers each reject.
std::optional<std::string> settingText(QSettings& settings, const char* key)
{
    const QVariant value = settings.value(QString::fromLatin1(key));
    if (!value.isValid())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    if (text.size() > kMaxSettingLength)
        return std::string();
    return text.toStdString();
}

} // namespace

XboardConfig XboardConfig::shipped(std::optional<std::string> keyText)
{
    XboardConfig config;
    config.enabled = build::kPanelEnabled;
    config.brandName = "Ombrel加速";
    config.userAgent = "Ombrel/0.1.0 pelaxon";
    config.apiBaseUrl = build::kPanelOrigin;
    config.subscriptionBaseUrl = build::kPanelOrigin;
    config.sdkLogging = false;
    config.flavorId = build::kFlavorId;
    config.supportChatWebsiteId = build::kSupportChatWebsiteId;
    config.crashReportDsn = build::kCrashReportDsn;
    config.bootstrapUrls = splitUrlList(build::kBootstrapUrls);
    // A given key text replaces the built-in one before decoding, so an unusable text leaves the
    // record without a key; it doesn't fall back to the built-in key.
    config.bootstrapAesKey = aesKeyFromBase64(keyText.value_or(build::kBootstrapAesKey));
    return config;
}

XboardConfig XboardConfig::shippedWithSystemSettings(QSettings& settings)
{
    XboardConfig config = shipped(settingText(settings, kBootstrapKeySetting));
    if (const auto origin = settingText(settings, kPanelOriginSetting);
        origin && isWebUrl(*origin)) {
        // Both bases move together, so the API and the subscriptions stay on one origin.
        config.apiBaseUrl = *origin;
        config.subscriptionBaseUrl = *origin;
    }
    if (const auto list = settingText(settings, kBootstrapUrlsSetting)) {
        std::vector<std::string> urls = splitUrlList(*list);
        // One bad entry rejects the whole list. The empty test comes first because all_of is true
        // for an empty range.
        const bool usable = !urls.empty() && urls.size() <= kMaxBootstrapUrls &&
                            std::all_of(urls.begin(), urls.end(), isWebUrl);
        if (usable)
            config.bootstrapUrls = std::move(urls);
    }
    return config;
}

XboardConfig XboardConfig::shippedForThisSystem()
{
    // These two names locate the store; with either changed, values already deployed would no
    // longer be found.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Ombrel"),
                       QStringLiteral("Pelaxon"));
    return shippedWithSystemSettings(settings);
}

bool XboardConfig::hasSupportChat() const
{
    return !trimmed(supportChatWebsiteId).empty();
}

bool XboardConfig::hasCrashReportDsn() const
{
    return !trimmed(crashReportDsn).empty();
}

std::vector<std::string> splitUrlList(const std::string& text)
{
    std::vector<std::string> urls;
    for (const QString& piece : QString::fromStdString(text).split(QLatin1Char(','))) {
        const QString url = piece.trimmed();
        if (!url.isEmpty())
            urls.push_back(url.toStdString());
    }
    return urls;
}

std::optional<AesKey> aesKeyFromBase64(const std::string& text)
{
    // Decoding stops at the first illegal character instead of skipping it, so a line break inside
    // the text gives no key.
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    AesKey key{};
    // The exact size keeps the copy below within the array: 31 or 33 decoded bytes give none.
    if (!decoded || decoded.decoded.size() != qsizetype(key.size()))
        return std::nullopt;
    std::copy(decoded.decoded.begin(), decoded.decoded.end(), key.begin());
    return key;
}

} // namespace xbpanel
