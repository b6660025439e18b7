#pragma once

#include "xboard_sdk/api/models/content_models.h"

#include <QCoroTask>

#include <optional>
#include <string>
#include <vector>

namespace xboard {

class NoticeApi {
public:
    virtual ~NoticeApi() = default;
    virtual QCoro::Task<std::vector<NoticeModel>> getNotices() = 0;
};

class KnowledgeApi {
public:
    virtual ~KnowledgeApi() = default;
    virtual QCoro::Task<KnowledgeArticle> getKnowledge(long long id) = 0;
};

class KnowledgeListApi {
public:
    virtual ~KnowledgeListApi() = default;
    // Every category's entries, categories in the panel's order.
    virtual QCoro::Task<std::vector<KnowledgeItem>> getKnowledgeList() = 0;
};

class ShareLinkApi {
public:
    virtual ~ShareLinkApi() = default;
    virtual QCoro::Task<ShareLinkModel> getShareLink() = 0;
};

class ConfigApi {
public:
    virtual ~ConfigApi() = default;
    virtual QCoro::Task<ConfigModel> getConfig() = 0;
};

class AppUpdateApi {
public:
    virtual ~AppUpdateApi() = default;
    virtual QCoro::Task<std::optional<AppUpdateModel>>
    checkVersion(std::string abi, long long currentVersionCode, std::string platform) = 0;
};

} // namespace xboard
