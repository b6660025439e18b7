#include "xboard_sdk/xboard_sdk.h"

#include "xboard_sdk/adapters/xboard/xboard_auth_adapter.h"
#include "xboard_sdk/adapters/xboard/xboard_content_adapters.h"
#include "xboard_sdk/adapters/xboard/xboard_invite_adapter.h"
#include "xboard_sdk/adapters/xboard/xboard_order_adapter.h"
#include "xboard_sdk/adapters/xboard/xboard_payment_adapter.h"
#include "xboard_sdk/adapters/xboard/xboard_plan_adapter.h"
#include "xboard_sdk/adapters/xboard/xboard_user_adapters.h"
#include "xboard_sdk/core/auth/memory_token_storage.h"
#include "xboard_sdk/core/auth/shared_preferences_token_storage.h"
#include "xboard_sdk/core/auth/token_manager.h"
#include "xboard_sdk/core/exceptions/xboard_exception.h"
#include "xboard_sdk/core/logging/sdk_logger.h"

namespace xboard {

XBoardSDK::XBoardSDK() = default;
XBoardSDK::~XBoardSDK() = default;

void XBoardSDK::ensureInitialized() const
{
    if (!m_initialized)
        throw ConfigException("XBoardSDK is not initialized. Call initialize() first.");
}

QCoro::Task<void> XBoardSDK::initialize(InitializeOptions options)
{
    if (!m_initialization)
        m_initialization = reactive::SharedCompleter<void>::start(setUp(std::move(options)));
    const reactive::SharedCompleter<void> initialization = *m_initialization;
    std::exception_ptr failure;
    try {
        co_await initialization;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (m_initialization && *m_initialization == initialization)
            m_initialization.reset();
        std::rethrow_exception(failure);
    }
}

QCoro::Task<void> XBoardSDK::setUp(InitializeOptions options)
{
    if (options.baseUrl.empty())
        throw ConfigException("Base URL cannot be empty");
    if (options.customStorage && options.useMemoryStorage)
        throw ConfigException(
            "customStorage and useMemoryStorage are mutually exclusive. Pass either a "
            "TokenStorage implementation OR set useMemoryStorage: true.");
    std::shared_ptr<TokenStorage> storage = options.customStorage;
    if (!storage && options.useMemoryStorage)
        storage = std::make_shared<MemoryTokenStorage>();
    if (!storage) {
        if (!options.preferenceStore)
            throw ConfigException("No token storage: pass a TokenStorage, a preference store "
                                  "or useMemoryStorage: true.");
        storage = std::make_shared<SharedPreferencesTokenStorage>(options.preferenceStore);
    }
    SdkLogger::configure(options.enableLogging, "XBoardSDK");
    m_panelType = PanelType::Xboard;
    std::string baseUrl = options.baseUrl;
    if (baseUrl.back() == '/')
        baseUrl.pop_back();

    auto tokens = std::make_unique<TokenManager>(storage);
    co_await tokens->ready();
    auto http = std::make_unique<HttpService>(baseUrl, options.httpConfig, *tokens,
                                              std::move(options.ports));
    m_apiFactory = std::make_unique<ApiFactory>(PanelType::Xboard, *http);
    m_httpService = std::move(http);
    m_tokenManager = std::move(tokens);
    m_initialized = true;
    SdkLogger::info(std::string("XBoardSDK initialized with panel type: ") +
                    toText(PanelType::Xboard));
}

QCoro::Task<std::optional<std::string>> XBoardSDK::getToken()
{
    ensureInitialized();
    return m_tokenManager->getToken();
}

QCoro::Task<std::optional<AuthSessionSnapshot>> XBoardSDK::setTokenIfCurrent(std::string token,
                                                                             long long revision)
{
    ensureInitialized();
    return m_tokenManager->setTokenIfCurrent(std::move(token), revision);
}

QCoro::Task<bool> XBoardSDK::clearToken(long long revision)
{
    ensureInitialized();
    return m_tokenManager->clearTokenIfCurrent(revision);
}

AuthSessionSnapshot XBoardSDK::currentSession() const
{
    ensureInitialized();
    return m_tokenManager->snapshot();
}

TokenManager& XBoardSDK::authSessionChanges() const
{
    ensureInitialized();
    return *m_tokenManager;
}

HttpService& XBoardSDK::httpService() const
{
    ensureInitialized();
    return *m_httpService;
}

void XBoardSDK::switchBaseUrl(std::string url)
{
    ensureInitialized();
    m_httpService->switchBaseUrl(std::move(url));
}

std::optional<std::string> XBoardSDK::currentBaseUrl() const
{
    if (!m_initialized)
        return std::nullopt;
    return m_httpService->baseUrl();
}

template <typename Interface, typename Adapter>
std::shared_ptr<Interface> XBoardSDK::cached(std::shared_ptr<Interface>& slot)
{
    ensureInitialized();
    if (!slot)
        slot = m_apiFactory->create<Adapter>();
    return slot;
}

std::shared_ptr<AuthApi> XBoardSDK::auth()
{
    return cached<AuthApi, XBoardAuthAdapter>(m_auth);
}
std::shared_ptr<UserApi> XBoardSDK::user()
{
    return cached<UserApi, XBoardUserAdapter>(m_user);
}
std::shared_ptr<SubscriptionApi> XBoardSDK::subscription()
{
    return cached<SubscriptionApi, XBoardSubscriptionAdapter>(m_subscription);
}
std::shared_ptr<PlanApi> XBoardSDK::plan()
{
    return cached<PlanApi, XBoardPlanAdapter>(m_plan);
}

std::shared_ptr<OrderApi> XBoardSDK::order()
{
    ensureInitialized();
    const long long revision = m_tokenManager->snapshot().revision;
    if (!m_order || m_orderRevision != revision) {
        m_order = m_apiFactory->create<XBoardOrderAdapter>();
        m_orderRevision = revision;
    }
    return m_order;
}

std::shared_ptr<PaymentApi> XBoardSDK::payment()
{
    return cached<PaymentApi, XBoardPaymentAdapter>(m_payment);
}
std::shared_ptr<InviteApi> XBoardSDK::invite()
{
    return cached<InviteApi, XBoardInviteAdapter>(m_invite);
}
std::shared_ptr<NoticeApi> XBoardSDK::notice()
{
    return cached<NoticeApi, XBoardNoticeAdapter>(m_notice);
}
std::shared_ptr<ConfigApi> XBoardSDK::config()
{
    return cached<ConfigApi, XBoardConfigAdapter>(m_config);
}
std::shared_ptr<ShareLinkApi> XBoardSDK::shareLink()
{
    return cached<ShareLinkApi, XBoardShareLinkAdapter>(m_shareLink);
}
std::shared_ptr<KnowledgeApi> XBoardSDK::knowledge()
{
    return cached<KnowledgeApi, XBoardKnowledgeAdapter>(m_knowledge);
}
std::shared_ptr<KnowledgeListApi> XBoardSDK::knowledgeList()
{
    return cached<KnowledgeListApi, XBoardKnowledgeListAdapter>(m_knowledgeList);
}
std::shared_ptr<AppUpdateApi> XBoardSDK::appVersion()
{
    return cached<AppUpdateApi, XBoardAppVersionAdapter>(m_appVersion);
}

} // namespace xboard
