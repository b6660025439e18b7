#include "xboard_sdk/api/models/content_models.h"

#include "xboard_sdk/core/models/json_reader.h"
#include "xboard_sdk/core/models/model_hash.h"
#include "xboard_sdk/core/models/model_text.h"

#include <QRegularExpression>
#include <QString>
#include <QUrl>

namespace xboard {
namespace {

bool configFlag(const Json& json, const char* key)
{
    if (!json.contains(key))
        return false;
    const Json& value = json[key];
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number_integer())
        return value.get<long long>() == 1;
    if (value.is_string()) {
        const QString text = QString::fromStdString(value.get<std::string>());
        bool ok = false;
        const long long number = text.toLongLong(&ok);
        if (ok)
            return number == 1;
        return text.toLower() == QStringLiteral("true");
    }
    return false;
}

std::vector<std::string> suffixList(const Json& json)
{
    std::vector<std::string> out;
    const Json value = json.value("email_whitelist_suffix", Json());
    if (!value.is_array())
        return out;
    for (const Json& item : value)
        out.push_back(textOf(item));
    return out;
}

std::string textOr(const Json& json, const char* key, const char* fallback)
{
    return json_read::optString(json, key).value_or(fallback);
}

// A stored setting in a text field. A panel that decodes every stored setting sends a text
// that reads as a number or boolean ("2024", "true") as one; it is read back as its text.
std::optional<std::string> settingText(const Json& json, const char* key)
{
    const Json value = json.value(key, Json());
    if (value.is_number() || value.is_boolean())
        return textOf(value);
    return json_read::optString(json, key);
}

std::string settingOr(const Json& json, const char* key, const char* fallback)
{
    return settingText(json, key).value_or(fallback);
}

bool isUsableHost(const QString& host)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\s\\x00-\\x1f\\x7f]"));
    return !host.isEmpty() && !forbidden.match(host).hasMatch();
}

} // namespace

Notice Notice::fromJson(const Json& json)
{
    using namespace json_read;
    object(json, "notice");
    Notice notice;
    notice.id = requireInt(json, "id");
    notice.title = requireString(json, "title");
    notice.content = requireString(json, "content");
    notice.show = flag(json, "show");
    notice.imgUrl = optString(json, "img_url");
    notice.tags = optStringList(json, "tags");
    notice.createdAt = optInt(json, "created_at").value_or(0);
    notice.updatedAt = optInt(json, "updated_at").value_or(0);
    return notice;
}

Json Notice::toJson() const
{
    return Json{{"id", id},
                {"title", title},
                {"content", content},
                {"show", show},
                {"img_url", json_write::optional(imgUrl)},
                {"tags", json_write::optional(tags)},
                {"created_at", createdAt},
                {"updated_at", updatedAt}};
}

KnowledgeArticle KnowledgeArticle::fromJson(const Json& json)
{
    using namespace json_read;
    return {optInt(json, "id").value_or(0), textOr(json, "title", ""), textOr(json, "body", ""),
            optInt(json, "updated_at").value_or(0)};
}

KnowledgeItem KnowledgeItem::fromJson(const Json& json)
{
    using namespace json_read;
    return {optInt(json, "id").value_or(0), textOr(json, "category", ""), textOr(json, "title", ""),
            optInt(json, "updated_at").value_or(0)};
}

ShareLinkModel ShareLinkModel::fromJson(const Json& json)
{
    ShareLinkModel link;
    const Json enabled = json.value("enabled", Json());
    if (!enabled.is_null() && !enabled.is_boolean())
        throw JsonTypeError("enabled", "bool", enabled);
    link.enabled = enabled == true;
    link.primaryUrl = textOr(json, "primary_url", "");
    link.backupUrl = textOr(json, "backup_url", "");
    return link;
}

ConfigData ConfigData::fromJson(const Json& json)
{
    using namespace json_read;
    object(json, "data");
    ConfigData config;
    config.tosUrl = settingText(json, "tos_url");
    config.isEmailVerify = configFlag(json, "is_email_verify");
    config.isInviteForce = configFlag(json, "is_invite_force");
    config.emailWhitelistSuffix = suffixList(json);
    config.isCaptcha = configFlag(json, "is_captcha");
    config.captchaType = settingOr(json, "captcha_type", "");
    config.recaptchaSiteKey = settingText(json, "recaptcha_site_key");
    config.recaptchaV3SiteKey = settingText(json, "recaptcha_v3_site_key");
    // A panel whose settings were saved sends the threshold as text ("0.5").
    config.recaptchaV3ScoreThreshold =
        numberOrNumericText(json, "recaptcha_v3_score_threshold").value_or(0.5);
    config.turnstileSiteKey = settingText(json, "turnstile_site_key");
    config.appDescription = settingOr(json, "app_description", "");
    config.appUrl = settingOr(json, "app_url", "");
    config.logo = settingText(json, "logo");
    config.isRecaptcha = configFlag(json, "is_recaptcha");
    return config;
}

Json ConfigData::toJson() const
{
    using json_write::optional;
    return Json{{"tos_url", optional(tosUrl)},
                {"is_email_verify", isEmailVerify},
                {"is_invite_force", isInviteForce},
                {"email_whitelist_suffix",
                 emailWhitelistSuffix.empty() ? Json(0) : Json(emailWhitelistSuffix)},
                {"is_captcha", isCaptcha},
                {"captcha_type", captchaType},
                {"recaptcha_site_key", optional(recaptchaSiteKey)},
                {"recaptcha_v3_site_key", optional(recaptchaV3SiteKey)},
                {"recaptcha_v3_score_threshold", recaptchaV3ScoreThreshold},
                {"turnstile_site_key", optional(turnstileSiteKey)},
                {"app_description", appDescription},
                {"app_url", appUrl},
                {"logo", optional(logo)},
                {"is_recaptcha", isRecaptcha}};
}

AppUpdateModel AppUpdateModel::fromJson(const Json& json)
{
    using namespace json_read;
    AppUpdateModel model;
    model.versionCode = optInt(json, "version_code").value_or(0);
    model.versionName = textOr(json, "version_name", "");
    model.region = textOr(json, "region", "unknown");
    const Json downloads = json.value("downloads", Json());
    if (!downloads.is_null()) {
        for (const Json& item : list(downloads, "downloads")) {
            object(item, "downloads[]");
            model.downloads.push_back({textOr(item, "url", ""), textOr(item, "region", "unknown")});
        }
    }
    model.sha256 = optString(json, "sha256");
    model.changelog = textOr(json, "changelog", "");
    const Json force = json.value("force", Json());
    if (!force.is_null() && !force.is_boolean())
        throw JsonTypeError("force", "bool", force);
    model.force = force == true;
    return model;
}

std::vector<std::string> AppUpdateModel::downloadUrls() const
{
    const bool regionKnown = region == "cn" || region == "overseas";
    std::vector<std::string> preferred;
    std::vector<std::string> others;
    for (const AppDownload& download : downloads) {
        const QString trimmed = QString::fromStdString(download.url).trimmed();
        const QUrl url(trimmed, QUrl::StrictMode);
        if (!url.isValid())
            continue;
        const QString scheme = url.scheme().toLower();
        if ((scheme != QStringLiteral("http") && scheme != QStringLiteral("https")) ||
            url.authority().isEmpty() || !isUsableHost(url.host()))
            continue;
        auto& target = regionKnown && download.region == region ? preferred : others;
        target.push_back(trimmed.toStdString());
    }
    preferred.insert(preferred.end(), others.begin(), others.end());
    return preferred;
}

std::string Notice::textNamed(std::string_view typeName) const
{
    return ModelText(typeName)
        .add("id", id)
        .add("title", title)
        .add("content", content)
        .add("show", show)
        .add("imgUrl", imgUrl)
        .add("tags", tags)
        .add("createdAt", createdAt)
        .add("updatedAt", updatedAt)
        .str();
}

std::size_t Notice::hash() const
{
    return model_hash::fields(id, title, content, show, imgUrl, tags, createdAt, updatedAt);
}

std::string ConfigData::textNamed(std::string_view typeName) const
{
    return ModelText(typeName)
        .add("tosUrl", tosUrl)
        .add("isEmailVerify", isEmailVerify)
        .add("isInviteForce", isInviteForce)
        .add("emailWhitelistSuffix", emailWhitelistSuffix)
        .add("isCaptcha", isCaptcha)
        .add("captchaType", captchaType)
        .add("recaptchaSiteKey", recaptchaSiteKey)
        .add("recaptchaV3SiteKey", recaptchaV3SiteKey)
        .add("recaptchaV3ScoreThreshold", recaptchaV3ScoreThreshold)
        .add("turnstileSiteKey", turnstileSiteKey)
        .add("appDescription", appDescription)
        .add("appUrl", appUrl)
        .add("logo", logo)
        .add("isRecaptcha", isRecaptcha)
        .str();
}

std::size_t ConfigData::hash() const
{
    return model_hash::fields(tosUrl, isEmailVerify, isInviteForce, emailWhitelistSuffix, isCaptcha,
                              captchaType, recaptchaSiteKey, recaptchaV3SiteKey,
                              recaptchaV3ScoreThreshold, turnstileSiteKey, appDescription, appUrl,
                              logo, isRecaptcha);
}

} // namespace xboard
