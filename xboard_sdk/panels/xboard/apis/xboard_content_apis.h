/*
 * Declares one small class per content endpoint, each turning a single GET into an awaitable task.
 * The classes share nothing but the HttpService they are given, which they hold by reference and
 * do not own, so it must outlive them. Typed models are returned for notices and configuration,
 * raw JSON for the rest.
 */
#pragma once

#include "xboard_sdk/api/models/content_models.h"
#include "xboard_sdk/core/http/api_response.h"

#include <QCoroTask>

#include <optional>
#include <string>
#include <vector>

namespace xboard {

class HttpService;

class XBoardNoticeApi final {
public:
    explicit XBoardNoticeApi(HttpService& http) : m_http(http) {}
    QCoro::Task<ApiResponse<std::vector<Notice>>> getNotices();

private:
    HttpService& m_http;
};

class XBoardKnowledgeApi final {
public:
    explicit XBoardKnowledgeApi(HttpService& http) : m_http(http) {}
    // Gives the reply's data object as received; a reply without such an object fails the task.
    QCoro::Task<Json> getKnowledge(long long id);

private:
    HttpService& m_http;
};

// The tutorial catalogue: checked whole before anything is returned.
class XBoardKnowledgeListApi final {
public:
    explicit XBoardKnowledgeListApi(HttpService& http) : m_http(http) {}
    QCoro::Task<Json> getKnowledgeList();

private:
    HttpService& m_http;
};

class XBoardShareLinkApi final {
public:
    explicit XBoardShareLinkApi(HttpService& http) : m_http(http) {}
    // Empty when the reply has no link object, which is not treated as a failure.
    QCoro::Task<std::optional<Json>> getShareLink();

private:
    HttpService& m_http;
};

class XBoardConfigApi final {
public:
    explicit XBoardConfigApi(HttpService& http) : m_http(http) {}
    QCoro::Task<ConfigData> getConfig();

private:
    HttpService& m_http;
};

class XBoardAppVersionApi final {
public:
    explicit XBoardAppVersionApi(HttpService& http) : m_http(http) {}
    // The offered build's object, or none when the panel offers none.
    QCoro::Task<std::optional<Json>> checkVersion(std::string abi, long long currentVersionCode,
                                                  std::string platform);

private:
    HttpService& m_http;
};

} // namespace xboard
