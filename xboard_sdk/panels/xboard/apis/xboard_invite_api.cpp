/*
 * Handles invite codes, commission records, commission transfers and withdrawals. Creating a code
 * takes two requests, a save and then a lookup, because the code is read from the invite list and
 * not from the save reply. XBoardInviteApi remembers the session revision, whether a save may have
 * reached the panel and the running generation, so that concurrent callers share one run and a
 * failed lookup does not cause a second save. XBoardBalanceApi keeps no such state; its methods
 * check their arguments, send one request and convert the reply.
 */
#include "xboard_sdk/panels/xboard/apis/xboard_invite_api.h"

#include "xboard_sdk/core/http/http_service.h"
#include "xboard_sdk/core/models/json_reader.h"
#include "xboard_sdk/panels/xboard/apis/endpoint_failure.h"

namespace xboard {
namespace {

// Lists may come bare or wrapped once more under "data".
template <typename T>
std::vector<T> wrappedList(const Json& reply)
{
    Json data = reply.value("data", Json());
    if (data.is_object())
        data = data.value("data", Json());
    std::vector<T> items;
    // Anything but a list, a missing "data" included, gives an empty result and no error.
    if (!data.is_array())
        return items;
    for (const Json& item : data)
        items.push_back(T::fromJson(item));
    return items;
}

std::optional<std::string> replyMessage(const Json& reply)
{
    return json_read::optString(reply, "message");
}

Json transferBody(long long amount)
{
    return Json{{"transfer_amount", amount}};
}

Json withdrawBody(const std::string& method, const std::string& account)
{
    return Json{{"withdraw_method", method}, {"withdraw_account", account}};
}

ApiResponse<std::vector<CommissionDetail>> commissionResponse(const Json& reply)
{
    ApiResponse<std::vector<CommissionDetail>> response;
    response.success = true;
    response.message = replyMessage(reply);
    response.data = wrappedList<CommissionDetail>(reply);
    return response;
}

} // namespace

// Called around each await that a session change could overlap, so that a reply fetched for one
// login is not used under another.
void XBoardInviteApi::checkRevision(long long revision) const
{
    if (m_http.authSessionRevision() != revision)
        throw NetworkException("Invitation request cancelled after session change");
}

QCoro::Task<ApiResponse<InviteInfo>> XBoardInviteApi::getInviteInfo()
{
    try {
        const Json reply = co_await m_http.get("/api/v1/user/invite/fetch");
        co_return ApiResponse<InviteInfo>::fromJson(reply, &InviteInfo::fromJson);
    } catch (...) {
        rethrowWithPrefix("Fetch invite codes failed: ", std::current_exception());
    }
}

QCoro::Task<ApiResponse<InviteCode>> XBoardInviteApi::generateInviteCode()
{
    const long long revision = m_http.authSessionRevision();
    // The first call also enters here, since an empty optional differs from every number. Flags
    // left by an earlier session must not make this one skip its save or join a foreign
    // generation.
    if (m_seenRevision != revision) {
        m_seenRevision = revision;
        m_saveSubmitted = false;
        m_inFlight.reset();
    }
    if (!m_inFlight) {
        auto generation =
            reactive::SharedCompleter<ApiResponse<InviteCode>>::start(generate(revision));
        // A run that finished without suspending is returned at once and not stored, so m_inFlight
        // holds only runs that were still pending.
        if (generation.isCompleted())
            co_return co_await generation;
        m_inFlight = generation;
    }
    // A local copy is needed because m_inFlight can be reset or replaced by another caller while
    // this one waits.
    const auto generation = *m_inFlight;
    std::exception_ptr failure;
    std::optional<ApiResponse<InviteCode>> result;
    try {
        result = co_await generation;
    } catch (...) {
        failure = std::current_exception();
    }
    // Reset only if the stored run is still the one awaited: after a session change it may belong
    // to a newer session. Holding the failure back until here makes the cleanup run on both
    // outcomes.
    if (m_inFlight && *m_inFlight == generation)
        m_inFlight.reset();
    if (failure)
        std::rethrow_exception(failure);
    co_return *result;
}

QCoro::Task<void> XBoardInviteApi::save(long long revision)
{
    // Set before the request goes out, so that an unclear outcome such as a timeout leaves it true
    // and the next attempt goes straight to the lookup.
    m_saveSubmitted = true;
    std::exception_ptr failure;
    try {
        const Json reply = co_await m_http.get("/api/v1/user/invite/save");
        checkRevision(revision);
        HttpService::requireConfirmed(reply);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // Only a save that provably made no code may be sent again in this session.
    const bool sameSession = m_http.authSessionRevision() == revision;
    try {
        // Rethrown to sort the failure by type; types without a handler here leave with the flag
        // still set.
        std::rethrow_exception(failure);
    } catch (const RequestNotDispatchedException&) {
        if (sameSession)
            m_saveSubmitted = false;
        throw;
    } catch (const ApiException& refused) {
        const auto status = refused.statusCode();
        // A 4xx is taken as a refusal that made no code, so 422 allows another save while 503 does
        // not. The session test keeps a late failure from clearing the flag of a newer session.
        if (sameSession && status && *status >= 400 && *status <= 499)
            m_saveSubmitted = false;
        throw;
    }
}

QCoro::Task<InviteCode> XBoardInviteApi::lookUp(long long revision)
{
    std::exception_ptr failure;
    try {
        // Checked before the request as well as after it, since the session may have changed since
        // the save.
        checkRevision(revision);
        const Json reply = co_await m_http.get("/api/v1/user/invite/fetch");
        checkRevision(revision);
        HttpService::requireSuccess(reply);
        const InviteInfo info = InviteInfo::fromJson(reply.value("data", Json()));
        for (const InviteCode& code : info.codes) {
            if (code.isOpen())
                co_return code;
        }
        throw EndpointException("邀请码已提交，但尚未查询到有效结果", 200);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        // Authentication and network failures and a 429 reach the caller unchanged, so it can
        // react to the real cause. The rest ends in the unconfirmed error below, and because
        // m_saveSubmitted stays set, a retry only looks up.
        std::rethrow_exception(failure);
    } catch (const AuthException&) {
        throw;
    } catch (const NetworkException&) {
        throw;
    } catch (const ApiException& refused) {
        if (refused.statusCode() == 429)
            throw;
    } catch (const std::exception&) {
        // Every other failure (a refusal, a type error) leaves the outcome open; said below.
    }
    throw EndpointException("邀请码已提交，查询结果尚未确认", 200);
}

QCoro::Task<ApiResponse<InviteCode>> XBoardInviteApi::generate(long long revision)
{
    checkRevision(revision);
    // Skipped when an earlier save in this session may have succeeded; only the lookup is repeated
    // then.
    if (!m_saveSubmitted)
        co_await save(revision);
    const InviteCode code = co_await lookUp(revision);
    // The saved code has been found, so the next call may create another. A run from an older
    // session leaves the flag alone.
    if (m_seenRevision == revision)
        m_saveSubmitted = false;
    ApiResponse<InviteCode> response;
    response.success = true;
    response.data = code;
    co_return response;
}

QCoro::Task<ApiResponse<std::vector<CommissionDetail>>> XBoardInviteApi::getCommissionDetails()
{
    try {
        // Requests the first page only, with a page size of 50.
        const Json reply =
            co_await m_http.get("/api/v1/user/invite/details?current=1&page_size=50");
        co_return commissionResponse(reply);
    } catch (...) {
        rethrowWithPrefix("Fetch commission details failed: ", std::current_exception());
    }
}

QCoro::Task<SystemConfig> XBoardBalanceApi::getSystemConfig()
{
    try {
        const Json reply = co_await m_http.get("/api/v1/user/comm/config");
        if (!reply.contains("data") || !reply["data"].is_object())
            throw ApiException("系统配置响应缺少 data 字段");
        co_return SystemConfig::fromJson(reply["data"]);
    } catch (...) {
        rethrowWithPrefix("获取系统配置失败: ", std::current_exception());
    }
}

QCoro::Task<TransferResult> XBoardBalanceApi::transferCommission(long long amountCents)
{
    // The amount is in whole cents and is sent unscaled: 1250 goes out as 1250. Zero and negative
    // amounts stop here.
    if (amountCents <= 0)
        throw ParameterException("transfer amount must be positive (cents), got " +
                                 std::to_string(amountCents));
    try {
        const Json reply = co_await m_http.post("/api/v1/user/transfer", transferBody(amountCents));
        HttpService::requireConfirmed(reply);
        TransferResult result;
        // Strictly the boolean true; a confirmed reply with other data yields success = false and
        // does not throw.
        result.success = reply.value("data", Json()) == true;
        if (reply.contains("message") && reply["message"].is_string())
            result.message = reply["message"].get<std::string>();
        co_return result;
    } catch (...) {
        rethrowWithPrefix("划转佣金失败: ", std::current_exception());
    }
}

QCoro::Task<WithdrawResult> XBoardBalanceApi::withdrawCommission(std::string withdrawMethod,
                                                                 std::string withdrawAccount)
{
    if (withdrawMethod.empty())
        throw ParameterException("withdrawMethod cannot be empty");
    if (withdrawAccount.empty())
        throw ParameterException("withdrawAccount cannot be empty");
    try {
        const Json reply = co_await m_http.post("/api/v1/user/ticket/withdraw",
                                                withdrawBody(withdrawMethod, withdrawAccount));
        HttpService::requireConfirmed(reply);
        WithdrawResult result;
        result.success = reply.value("data", Json()) == true;
        if (reply.contains("message") && reply["message"].is_string())
            result.message = reply["message"].get<std::string>();
        co_return result;
    } catch (...) {
        rethrowWithPrefix("提现申请失败: ", std::current_exception());
    }
}

} // namespace xboard
