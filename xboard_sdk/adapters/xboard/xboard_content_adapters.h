#pragma once

#include "xboard_sdk/api/interfaces/content_apis.h"
#include "xboard_sdk/panels/xboard/apis/xboard_content_apis.h"

namespace xboard {

class XBoardNoticeAdapter final : public NoticeApi {
public:
    explicit XBoardNoticeAdapter(HttpService& http) : m_api(http) {}
    QCoro::Task<std::vector<NoticeModel>> getNotices() override;

private:
    XBoardNoticeApi m_api;
};

class XBoardKnowledgeAdapter final : public KnowledgeApi {
public:
    explicit XBoardKnowledgeAdapter(HttpService& http) : m_api(http) {}
    QCoro::Task<KnowledgeArticle> getKnowledge(long long id) override;

private:
    XBoardKnowledgeApi m_api;
};

class XBoardKnowledgeListAdapter final : public KnowledgeListApi {
public:
    explicit XBoardKnowledgeListAdapter(HttpService& http) : m_api(http) {}
    QCoro::Task<std::vector<KnowledgeItem>> getKnowledgeList() override;

private:
    XBoardKnowledgeListApi m_api;
};

class XBoardShareLinkAdapter final : public ShareLinkApi {
public:
    explicit XBoardShareLinkAdapter(HttpService& http) : m_api(http) {}
    QCoro::Task<ShareLinkModel> getShareLink() override;

private:
    XBoardShareLinkApi m_api;
};

class XBoardConfigAdapter final : public ConfigApi {
public:
    explicit XBoardConfigAdapter(HttpService& http) : m_api(http) {}
    QCoro::Task<ConfigModel> getConfig() override;

private:
    XBoardConfigApi m_api;
};

class XBoardAppVersionAdapter final : public AppUpdateApi {
public:
    explicit XBoardAppVersionAdapter(HttpService& http) : m_api(http) {}
    QCoro::Task<std::optional<AppUpdateModel>>
    checkVersion(std::string abi, long long currentVersionCode, std::string platform) override;

private:
    XBoardAppVersionApi m_api;
};

} // namespace xboard
