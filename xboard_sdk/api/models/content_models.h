#pragma once

#include "xboard_sdk/core/json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xboard {

struct Notice {
    long long id = 0;
    std::string title;
    std::string content;
    bool show = false;
    std::optional<std::string> imgUrl;
    std::optional<std::vector<std::string>> tags;
    long long createdAt = 0;
    long long updatedAt = 0;

    bool operator==(const Notice&) const = default;
    [[nodiscard]] static Notice fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] std::string text() const { return textNamed("Notice"); }
    [[nodiscard]] std::size_t hash() const;

protected:
    [[nodiscard]] std::string textNamed(std::string_view typeName) const;
};

struct NoticeModel : Notice {
    bool operator==(const NoticeModel&) const = default;
    [[nodiscard]] std::string text() const { return textNamed("NoticeModel"); }
};

struct KnowledgeArticle {
    long long id = 0;
    std::string title;
    std::string body;
    long long updatedAt = 0;

    bool operator==(const KnowledgeArticle&) const = default;
    [[nodiscard]] static KnowledgeArticle fromJson(const Json& json);
};

struct KnowledgeItem {
    long long id = 0;
    std::string category;
    std::string title;
    long long updatedAt = 0;

    bool operator==(const KnowledgeItem&) const = default;
    [[nodiscard]] static KnowledgeItem fromJson(const Json& json);
};

struct ShareLinkModel {
    bool enabled = false;
    std::string primaryUrl;
    std::string backupUrl;

    bool operator==(const ShareLinkModel&) const = default;
    [[nodiscard]] static ShareLinkModel fromJson(const Json& json);
};

// The panel's guest configuration (registration switches, captcha keys, branding).
struct ConfigData {
    std::optional<std::string> tosUrl;
    bool isEmailVerify = false;
    bool isInviteForce = false;
    std::vector<std::string> emailWhitelistSuffix;
    bool isCaptcha = false;
    std::string captchaType;
    std::optional<std::string> recaptchaSiteKey;
    std::optional<std::string> recaptchaV3SiteKey;
    double recaptchaV3ScoreThreshold = 0.5;
    std::optional<std::string> turnstileSiteKey;
    std::string appDescription;
    std::string appUrl;
    std::optional<std::string> logo;
    bool isRecaptcha = false;

    bool operator==(const ConfigData&) const = default;
    [[nodiscard]] static ConfigData fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] std::string text() const { return textNamed("ConfigData"); }
    [[nodiscard]] std::size_t hash() const;

protected:
    [[nodiscard]] std::string textNamed(std::string_view typeName) const;
};

struct ConfigModel : ConfigData {
    bool operator==(const ConfigModel&) const = default;
    [[nodiscard]] std::string text() const { return textNamed("ConfigModel"); }
};

struct AppDownload {
    std::string url;
    std::string region = "unknown";
    bool operator==(const AppDownload&) const = default;
};

// An offered build; one digest covers the installer whichever address delivers it.
struct AppUpdateModel {
    long long versionCode = 0;
    std::string versionName;
    std::string region = "unknown";
    std::vector<AppDownload> downloads;
    std::optional<std::string> sha256;
    std::string changelog;
    bool force = false;

    bool operator==(const AppUpdateModel&) const = default;
    [[nodiscard]] static AppUpdateModel fromJson(const Json& json);
    // Usable http(s) addresses, those of the model's own region first.
    [[nodiscard]] std::vector<std::string> downloadUrls() const;
};

} // namespace xboard
