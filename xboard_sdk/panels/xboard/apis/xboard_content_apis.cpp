/*
 * Fetches notices, tutorials, the share link, the site configuration and the offered app build.
 * Each API method issues one GET, and helpers in the unnamed namespace check or unwrap the replies
 * whose shape varies. Some payloads arrive directly under "data" and others one level deeper, so
 * those helpers decide how far to unwrap. Failures gain a prefix through rethrowWithPrefix, except
 * in the catalogue request, which has its own fixed message.
 */
#include "xboard_sdk/panels/xboard/apis/xboard_content_apis.h"

#include "xboard_sdk/core/http/http_service.h"
#include "xboard_sdk/core/models/json_reader.h"
#include "xboard_sdk/panels/xboard/apis/endpoint_failure.h"

#include <cmath>

namespace xboard {
namespace {

constexpr const char* kCatalogueFailed = "获取轻量知识库目录失败";

ApiResponse<std::vector<Notice>> noticeResponse(const Json& reply)
{
    // value() yields null for a missing key. A bare list {"data": [..]} and a wrapped one {"data":
    // {"data": [..]}} both end up as the list, while null at either level gives an empty result.
    Json data = reply.value("data", Json());
    if (data.is_object())
        data = data.value("data", Json());
    ApiResponse<std::vector<Notice>> response;
    response.success = true;
    response.message = json_read::optString(reply, "message");
    std::vector<Notice> notices;
    if (!data.is_null()) {
        for (const Json& item : json_read::list(data, "data"))
            notices.push_back(Notice::fromJson(item));
    }
    response.data = std::move(notices);
    return response;
}

// Relies on short-circuiting: value() throws on a non-object and get() on a wrong type, so each
// type test must stay ahead of the read it guards. The entry's category must also equal the key it
// is filed under.
bool isValidEntry(const Json& entry, const std::string& category)
{
    return entry.is_object() && entry.value("id", Json()).is_number_integer() &&
           entry["id"].get<long long>() >= 1 && entry.value("category", Json()) == category &&
           entry.value("title", Json()).is_string() &&
           entry.value("updated_at", Json()).is_number_integer() &&
           entry["updated_at"].get<long long>() >= 0;
}

Json checkedCatalogue(const Json& reply)
{
    // A missing "status" fails, since null differs from "success", but a missing "success" is
    // accepted; only an explicit false is refused.
    if (reply.value("status", Json()) != "success" || reply.value("success", Json()) == false)
        throw ApiException(kCatalogueFailed);
    const Json data = reply.value("data", Json());
    // An empty catalogue may come as [] instead of {}; callers get an object either way.
    if (data.is_array() && data.empty())
        return Json::object();
    if (!data.is_object())
        throw ApiException("轻量知识库目录响应格式无效");
    for (const auto& [category, entries] : data.items()) {
        if (!entries.is_array())
            throw ApiException("轻量知识库目录分类格式无效");
        // One bad entry rejects the whole catalogue, so callers never receive a partly checked
        // one.
        for (const Json& entry : entries) {
            if (!isValidEntry(entry, category))
                throw ApiException("轻量知识库目录条目格式无效");
        }
    }
    return data;
}

std::optional<Json> unwrappedShareLink(const Json& reply)
{
    Json data = reply.value("data", Json());
    if (data.is_null())
        return std::nullopt;
    // "enabled" marks the link object itself, which may have a "data" field of its own and must
    // then stay whole. The assignment from a child works because Json's operator= takes its
    // argument by value, copying the child before the parent is replaced.
    if (data.is_object() && data.contains("data") && !data.contains("enabled"))
        data = data["data"];
    if (data.is_object())
        return data;
    return std::nullopt;
}

// Accepts whole numbers in either JSON form: 12 and 12.0 pass, while -1, 12.5 and "12" fail. The
// isfinite test is needed because infinity equals its own truncation.
bool isWholeNonNegative(const Json& value)
{
    if (value.is_number_integer())
        return value.get<long long>() >= 0;
    if (!value.is_number_float())
        return false;
    const double number = value.get<double>();
    return std::isfinite(number) && number >= 0 && std::trunc(number) == number;
}

std::optional<Json> offeredBuild(const Json& reply)
{
    // Both flags are optional here, unlike in checkedCatalogue; one that is present must report
    // success.
    if ((reply.contains("success") && reply["success"] != true) ||
        (reply.contains("status") && reply["status"] != "success"))
        throw ApiException("版本检查返回失败状态");
    // A missing "data" is an error, whereas an explicit null means that no build is offered.
    if (!reply.contains("data"))
        throw ApiException("版本响应缺少data字段");
    Json data = reply["data"];
    if (data.is_null())
        return std::nullopt;
    // A "version_code" at this level shows that the build itself has been reached. {"data":
    // {"data": {"version_code": 12}}} is unwrapped once more, and a null inside the wrapper again
    // means no build.
    if (data.is_object() && data.contains("data") && !data.contains("version_code")) {
        data = data["data"];
        if (data.is_null())
            return std::nullopt;
    }
    if (!data.is_object())
        throw ApiException("版本响应data类型无效");
    if (!isWholeNonNegative(data.value("version_code", Json())))
        throw ApiException("版本响应缺少有效的version_code");
    return data;
}

} // namespace

QCoro::Task<ApiResponse<std::vector<Notice>>> XBoardNoticeApi::getNotices()
{
    try {
        const Json reply = co_await m_http.get("/api/v1/user/notice/fetch?current=1");
        co_return noticeResponse(reply);
    } catch (...) {
        rethrowWithPrefix("获取公告列表失败: ", std::current_exception());
    }
}

QCoro::Task<Json> XBoardKnowledgeApi::getKnowledge(long long id)
{
    try {
        const Json reply = co_await m_http.get(
            "/api/v1/user/knowledge/fetch?id=" + std::to_string(id) + "&language=zh-CN");
        if (!reply.contains("data") || !reply["data"].is_object())
            throw ApiException("知识库详情响应缺少 data 字段");
        co_return reply["data"];
    } catch (...) {
        rethrowWithPrefix("获取知识库详情失败: ", std::current_exception());
    }
}

QCoro::Task<Json> XBoardKnowledgeListApi::getKnowledgeList()
{
    try {
        const Json reply = co_await m_http.get("/api/v1/user/knowledge/list?language=zh-CN");
        co_return checkedCatalogue(reply);
    } catch (const XBoardException&) {
        throw;
    } catch (const std::exception&) {
        // Drops the parser's own text, so a malformed reply shows the same message as a refused
        // one.
        throw ApiException(kCatalogueFailed);
    }
}

QCoro::Task<std::optional<Json>> XBoardShareLinkApi::getShareLink()
{
    try {
        const Json reply = co_await m_http.get("/api/v1/guest/share/url");
        co_return unwrappedShareLink(reply);
    } catch (...) {
        rethrowWithPrefix("获取分享地址失败: ", std::current_exception());
    }
}

QCoro::Task<ConfigData> XBoardConfigApi::getConfig()
{
    try {
        const Json reply = co_await m_http.get("/api/v1/guest/comm/config");
        co_return ConfigData::fromJson(reply.value("data", Json()));
    } catch (...) {
        rethrowWithPrefix("获取配置失败: ", std::current_exception());
    }
}

QCoro::Task<std::optional<Json>> XBoardAppVersionApi::checkVersion(std::string abi,
                                                                   long long currentVersionCode,
                                                                   std::string platform)
{
    try {
        const Json reply =
            co_await m_http.get("/api/v1/guest/app/version?platform=" + platform + "&abi=" + abi +
                                "&current=" + std::to_string(currentVersionCode));
        co_return offeredBuild(reply);
    } catch (...) {
        rethrowWithPrefix("获取版本更新失败: ", std::current_exception());
    }
}

} // namespace xboard
