#include "xboard_sdk/adapters/xboard/xboard_content_adapters.h"

namespace xboard {

QCoro::Task<std::vector<NoticeModel>> XBoardNoticeAdapter::getNotices()
{
    const auto response = co_await m_api.getNotices();
    std::vector<NoticeModel> notices;
    if (response.data) {
        for (const Notice& notice : *response.data)
            notices.push_back(NoticeModel{notice});
    }
    co_return notices;
}

QCoro::Task<KnowledgeArticle> XBoardKnowledgeAdapter::getKnowledge(long long id)
{
    co_return KnowledgeArticle::fromJson(co_await m_api.getKnowledge(id));
}

QCoro::Task<std::vector<KnowledgeItem>> XBoardKnowledgeListAdapter::getKnowledgeList()
{
    const Json catalogue = co_await m_api.getKnowledgeList();
    std::vector<KnowledgeItem> items;
    for (const auto& [category, entries] : catalogue.items()) {
        for (const Json& entry : entries)
            items.push_back(KnowledgeItem::fromJson(entry));
    }
    co_return items;
}

QCoro::Task<ShareLinkModel> XBoardShareLinkAdapter::getShareLink()
{
    const auto link = co_await m_api.getShareLink();
    co_return link ? ShareLinkModel::fromJson(*link) : ShareLinkModel{};
}

QCoro::Task<ConfigModel> XBoardConfigAdapter::getConfig()
{
    co_return ConfigModel{co_await m_api.getConfig()};
}

QCoro::Task<std::optional<AppUpdateModel>>
XBoardAppVersionAdapter::checkVersion(std::string abi, long long currentVersionCode,
                                      std::string platform)
{
    const auto build =
        co_await m_api.checkVersion(std::move(abi), currentVersionCode, std::move(platform));
    if (!build)
        co_return std::nullopt;
    co_return AppUpdateModel::fromJson(*build);
}

} // namespace xboard
