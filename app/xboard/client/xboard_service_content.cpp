/*
 * Serves invitations, commissions, share links, notices, tutorials and e-mail suffixes through
 * coroutine lambdas passed to execute. Generating a code, withdrawing and transferring are
 * mutations there; the rest are reads. A transfer is first turned from a floating amount into
 * whole cents and refused without a request if that fails. A tutorial's article and its base
 * address are fetched side by side, and an address found on the server is kept in
 * m_tutorialBaseUrl for later tutorials.
 */
#include "app/xboard/client/xboard_service_impl.h"

#include "reactive/shared_completer.h"
#include "reactive/with_timeout.h"
#include "xboard_sdk/api/models/invite_models.h"
#include "xboard_sdk/api/models/user_info.h"

#include <charconv>
#include <cmath>

namespace xbpanel::client {
namespace {

// Bounds how long the lookup of a base address can hold up a tutorial: after three seconds it goes
// on without one.
constexpr reactive::Milliseconds kGuestConfigTimeout{3000};
constexpr char kOfficialClientCategory[] = "官方客户端";

// The shortest text that reads back as the same number, in plain decimal notation.
std::string decimalText(double amount)
{
    // Fixed notation can be long: the largest finite doubles take 309 digits and the smallest over
    // 320 characters, so 400 bytes hold any finite value. The caller filters out NaN and infinity,
    // which would be written as words.
    char buffer[400];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed);
    return written.ec == std::errc() ? std::string(buffer, written.ptr) : std::string();
}

// Wraps the refusal in a task, because transferCommissionToBalance is a plain function that must
// return one.
QCoro::Task<XbResult<bool>> refusedAmount()
{
    co_return XbResult<bool>::failure(
        xboard::BusinessError{.message = "请输入有效的划转金额，最多两位小数",
                              .kind = xboard::BusinessErrorKind::Generic,
                              .fieldErrors = std::nullopt});
}

// A plain coroutine of values: it may outlive the lookup that timed out waiting for it.
QCoro::Task<std::optional<std::string>> guestAppUrl(xboard::XBoardSDK* sdk)
{
    const auto config = sdk->config();
    co_return (co_await config->getConfig()).appUrl;
}

} // namespace

QCoro::Task<XbResult<XbInviteInfo>> XboardServiceImpl::getInviteInfo()
{
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<XbInviteInfo> call = [&sdk]() -> QCoro::Task<XbInviteInfo> {
        const auto invites = sdk.invite();
        const auto users = sdk.user();
        // Both requests leave together; the figures need both.
        const auto invite =
            reactive::SharedCompleter<xboard::InviteInfoModel>::start(invites->getInviteInfo());
        const auto user = reactive::SharedCompleter<xboard::UserModel>::start(users->getUserInfo());
        // The second request is awaited even when the first has failed, so neither is still
        // running when the error leaves this body. If both fail, the invite request's error is the
        // one rethrown.
        std::exception_ptr failure;
        std::optional<xboard::InviteInfoModel> inviteInfo;
        std::optional<xboard::UserModel> userInfo;
        try {
            inviteInfo = co_await invite;
        } catch (...) {
            failure = std::current_exception();
        }
        try {
            userInfo = co_await user;
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
        if (failure)
            std::rethrow_exception(failure);
        XbInviteInfo info = XbInviteInfo::fromModels(*inviteInfo, *userInfo);
        info.commissionRatePercent = inviteCommissionRate(*inviteInfo);
        co_return info;
    };
    return execute<XbInviteInfo>("getInviteInfo", call);
}

// A doubtful generation leaves m_inviteCodeUnconfirmed set. While it is set, executeMutation skips
// this request and looks for a usable code on the server, so asking again does not create another
// one.
QCoro::Task<XbResult<std::string>> XboardServiceImpl::generateInviteCode()
{
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<std::string> call = [&sdk]() -> QCoro::Task<std::string> {
        const auto invites = sdk.invite();
        co_return co_await invites->generateInviteCode();
    };
    return execute<std::string>("generateInviteCode", call);
}

QCoro::Task<XbResult<std::vector<XbCommissionRecord>>> XboardServiceImpl::getCommissionRecords()
{
    using Records = std::vector<XbCommissionRecord>;
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<Records> call = [&sdk]() -> QCoro::Task<Records> {
        const auto invites = sdk.invite();
        Records records;
        for (const xboard::CommissionDetailModel& detail : co_await invites->getCommissionDetails())
            records.push_back(XbCommissionRecord::fromModel(detail));
        co_return records;
    };
    return execute<Records>("getCommissionRecords", call);
}

QCoro::Task<XbResult<bool>> XboardServiceImpl::transferCommissionToBalance(double amountYuan)
{
    // Goes through the shortest decimal text instead of multiplying by 100: 0.29 becomes "0.29"
    // and then 29 cents, whereas 0.29 * 100 gives 28.999999999999996. A sum such as 0.1 + 0.2
    // prints as 0.30000000000000004 and is refused for having more than two decimals.
    const std::optional<long long> cents =
        std::isfinite(amountYuan) ? parseAmountCents(decimalText(amountYuan)) : std::nullopt;
    // Returning before execute means a refused amount neither occupies the commission group nor
    // starts a reconciliation.
    if (!cents)
        return refusedAmount();
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<bool> call = [&sdk, cents = *cents]() -> QCoro::Task<bool> {
        const auto invites = sdk.invite();
        // The library takes a double. parseAmountCents caps the value at 9007199254740991, so the
        // conversion is exact.
        co_return co_await invites->transferCommission(static_cast<double>(cents));
    };
    return execute<bool>("transferCommissionToBalance", call);
}

// Shares the commission group with transferCommissionToBalance: while one is running or being
// checked, the other gets the busy error. A doubtful answer stays XbUnconfirmed, since reconcile
// only refreshes the figures for these labels.
QCoro::Task<XbResult<bool>> XboardServiceImpl::withdrawCommission(std::string account,
                                                                  std::string method)
{
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<bool> call = [&sdk, account, method]() -> QCoro::Task<bool> {
        const auto invites = sdk.invite();
        co_return co_await invites->withdrawCommission(account, method);
    };
    return execute<bool>("withdrawCommission", call);
}

QCoro::Task<XbResult<std::vector<std::string>>> XboardServiceImpl::getWithdrawMethods()
{
    using Methods = std::vector<std::string>;
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<Methods> call = [&sdk]() -> QCoro::Task<Methods> {
        const auto invites = sdk.invite();
        co_return co_await invites->getWithdrawMethods();
    };
    return execute<Methods>("getWithdrawMethods", call);
}

QCoro::Task<XbResult<XbShareLink>> XboardServiceImpl::getShareLink()
{
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<XbShareLink> call = [&sdk]() -> QCoro::Task<XbShareLink> {
        const auto links = sdk.shareLink();
        co_return XbShareLink::fromModel(co_await links->getShareLink());
    };
    return execute<XbShareLink>("getShareLink", call);
}

QCoro::Task<XbResult<std::vector<XbNotice>>> XboardServiceImpl::getNotices()
{
    using Notices = std::vector<XbNotice>;
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<Notices> call = [&sdk]() -> QCoro::Task<Notices> {
        const auto notices = sdk.notice();
        Notices shown;
        for (const xboard::NoticeModel& notice : co_await notices->getNotices()) {
            // Hidden notices are dropped here, so the list can be empty although the server sent
            // some.
            if (notice.show)
                shown.push_back(XbNotice::fromModel(notice));
        }
        co_return shown;
    };
    return execute<Notices>("getNotices", call);
}

QCoro::Task<XbResult<std::vector<XbTutorial>>> XboardServiceImpl::getTutorials(IsActive isActive)
{
    using Tutorials = std::vector<XbTutorial>;
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<Tutorials> call = [&sdk]() -> QCoro::Task<Tutorials> {
        const auto knowledge = sdk.knowledgeList();
        Tutorials tutorials;
        for (const xboard::KnowledgeItem& item : co_await knowledge->getKnowledgeList()) {
            // The category is compared as exact text; an article filed under another spelling does
            // not appear.
            if (item.category == kOfficialClientCategory)
                tutorials.push_back(XbTutorial::fromModel(item));
        }
        co_return tutorials;
    };
    return execute<Tutorials>("getTutorials", call, std::move(isActive));
}

QCoro::Task<XbResult<XbTutorialDetail>> XboardServiceImpl::getTutorialDetail(long long id,
                                                                             IsActive isActive)
{
    // The address lookup works on members of the service, so the closures hold a strong reference
    // to it.
    const auto self = shared_from_this();
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<XbTutorialDetail> call = [self, &sdk, id]() -> QCoro::Task<XbTutorialDetail> {
        // Requests this fetch leaves behind when it ends early are dropped unsent.
        const auto running = std::make_shared<bool>(true);
        const Call<XbTutorialDetail> body = [self, &sdk, id]() -> QCoro::Task<XbTutorialDetail> {
            // Started before the article request so that the two overlap, and only the remaining
            // wait is added once the article is there. If getKnowledge throws, this lookup is left
            // unawaited, and the running flag is what holds back its further requests.
            const auto baseUrl = reactive::SharedCompleter<std::optional<std::string>>::start(
                self->resolveTutorialBaseUrl());
            const auto knowledge = sdk.knowledge();
            const xboard::KnowledgeArticle article = co_await knowledge->getKnowledge(id);
            XbTutorialDetail detail;
            detail.id = article.id;
            detail.html = article.body;
            detail.baseUrl = co_await baseUrl;
            co_return detail;
        };
        const xboard::HttpService::ValidityPredicate whileRunning = [running] { return *running; };
        // The destructor clears the flag on return and on exception alike. whileRunning owns a
        // share of the flag, so it can still be asked after this frame is gone.
        struct End {
            std::shared_ptr<bool> running;
            ~End() { *running = false; }
        };
        const End end{running};
        // body stays in this frame and keptBody only refers to it, so copies of keptBody still
        // start the coroutine from a closure that outlives it.
        const Call<XbTutorialDetail> keptBody = [&body] { return body(); };
        co_return co_await sdk.runGuarded<XbTutorialDetail>(keptBody, whileRunning);
    };
    co_return co_await execute<XbTutorialDetail>("getTutorialDetail", call, std::move(isActive));
}

QCoro::Task<std::optional<std::string>> XboardServiceImpl::resolveTutorialBaseUrl()
{
    const auto self = shared_from_this();
    // The address given at setup wins over the remembered one, and the server is asked only when
    // neither is usable.
    if (auto configured = normalizeBaseUrl(m_webBaseUrl))
        co_return configured;
    // A copy: QCoro's return_value moves from any non-const lvalue it is given, a member too.
    if (m_tutorialBaseUrl)
        co_return std::optional<std::string>(m_tutorialBaseUrl);
    // No validity scope of its own: the request carries the scopes of the tutorial fetch that
    // started it.
    const std::function<std::optional<std::string>()> timedOut = [] {
        return std::optional<std::string>();
    };
    std::optional<std::string> appUrl;
    try {
        appUrl = co_await reactive::withTimeout(guestAppUrl(&m_sdk), m_timers, kGuestConfigTimeout,
                                                timedOut);
    } catch (const std::exception&) {
        // A tutorial without its base address still reads; the next one asks again.
        appUrl.reset();
    }
    // Only a usable address is remembered. After a timeout, a failure or a refused address the
    // member stays empty, so the next tutorial starts a new lookup.
    const std::optional<std::string> baseUrl = appUrl ? normalizeBaseUrl(*appUrl) : std::nullopt;
    if (baseUrl)
        m_tutorialBaseUrl = baseUrl;
    co_return baseUrl;
}

QCoro::Task<XbResult<std::vector<std::string>>> XboardServiceImpl::getEmailSuffixes()
{
    using Suffixes = std::vector<std::string>;
    xboard::XBoardSDK& sdk = m_sdk;
    const Call<Suffixes> call = [&sdk]() -> QCoro::Task<Suffixes> {
        const auto config = sdk.config();
        co_return (co_await config->getConfig()).emailWhitelistSuffix;
    };
    return execute<Suffixes>("getEmailSuffixes", call);
}

} // namespace xbpanel::client
