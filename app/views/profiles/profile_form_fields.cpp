#include "app/views/profiles/profile_form_fields.h"

#include "app/l10n/app_localizations.h"

#include <QString>
#include <QUrl>

namespace views::profiles {
namespace {

// At least one whole minute, or none.
std::optional<std::int64_t> wholeMinutes(const std::string& text)
{
    bool ok = false;
    const qlonglong minutes = QString::fromStdString(text).toLongLong(&ok);
    if (!ok || minutes < 1)
        return std::nullopt;
    return minutes;
}

// A subscription is fetched over the web: an http, https or ftp address with a host. An "@"
// in the user part (a token, say) is escaped so that it does not end the user part early.
bool isWebAddress(const std::string& text)
{
    auto web = [](const QString& address) {
        const QUrl url(address, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        return url.isValid() && !url.host().isEmpty() &&
               (scheme == "http" || scheme == "https" || scheme == "ftp");
    };
    const QString address = QString::fromStdString(text);
    if (web(address))
        return true;
    const qsizetype lastAt = address.lastIndexOf('@');
    const qsizetype schemeEnd = address.indexOf("://");
    if (lastAt < 0 || schemeEnd < 0 || lastAt < schemeEnd)
        return false;
    QString escaped = address;
    const qsizetype userStart = schemeEnd + 3;
    escaped.replace(userStart, lastAt - userStart,
                    escaped.mid(userStart, lastAt - userStart).replace("@", "%40"));
    return web(escaped);
}

} // namespace

ProfileFormFields ProfileFormFields::of(const models::Profile& profile)
{
    const auto minutes =
        std::chrono::duration_cast<std::chrono::minutes>(profile.autoUpdateDuration).count();
    return {.label = profile.label,
            .url = profile.url,
            .ageSecretKey = profile.ageSecretKey,
            .interval = std::to_string(minutes),
            .autoUpdate = profile.autoUpdate};
}

std::optional<ProfileFieldIssue> ProfileFormFields::issue(models::ProfileType type,
                                                          const l10n::AppLocalizations& words) const
{
    if (label.empty())
        return ProfileFieldIssue{ProfileField::Label, words.profileNameNullValidationDesc()};
    if (type != models::ProfileType::Url)
        return std::nullopt;
    if (url.empty())
        return ProfileFieldIssue{ProfileField::Url, words.profileUrlNullValidationDesc()};
    if (!isWebAddress(url))
        return ProfileFieldIssue{ProfileField::Url, words.profileUrlInvalidValidationDesc()};
    if (!autoUpdate)
        return std::nullopt;
    if (interval.empty())
        return ProfileFieldIssue{ProfileField::AutoUpdateInterval,
                                 words.profileAutoUpdateIntervalNullValidationDesc()};
    if (!wholeMinutes(interval))
        return ProfileFieldIssue{ProfileField::AutoUpdateInterval,
                                 words.profileAutoUpdateIntervalInvalidValidationDesc()};
    return std::nullopt;
}

models::Profile ProfileFormFields::appliedTo(models::Profile base) const
{
    base.label = label;
    base.url = url;
    base.ageSecretKey = QString::fromStdString(ageSecretKey).trimmed().toStdString();
    base.autoUpdate = autoUpdate;
    if (const std::optional<std::int64_t> minutes = wholeMinutes(interval))
        base.autoUpdateDuration = std::chrono::minutes(*minutes);
    return base;
}

} // namespace views::profiles
