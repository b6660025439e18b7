#pragma once

#include "reactive/shared_completer.h"
#include "xboard_sdk/api/api_factory.h"
#include "xboard_sdk/api/interfaces/auth_api.h"
#include "xboard_sdk/api/interfaces/content_apis.h"
#include "xboard_sdk/api/interfaces/invite_api.h"
#include "xboard_sdk/api/interfaces/order_api.h"
#include "xboard_sdk/api/interfaces/payment_api.h"
#include "xboard_sdk/api/interfaces/plan_api.h"
#include "xboard_sdk/api/interfaces/subscription_api.h"
#include "xboard_sdk/api/interfaces/user_api.h"
#include "xboard_sdk/core/auth/auth_session.h"
#include "xboard_sdk/core/http/http_config.h"
#include "xboard_sdk/core/http/http_service.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace xboard {

class PreferenceStore;
class TokenManager;
class TokenStorage;

struct InitializeOptions {
    std::string baseUrl;
    // At most one of customStorage and useMemoryStorage.
    std::shared_ptr<TokenStorage> customStorage;
    bool enableLogging = false;
    HttpConfig httpConfig;
    bool useMemoryStorage = false;
    // The preference store behind the default token storage (key "xboard_token").
    std::shared_ptr<PreferenceStore> preferenceStore;
    TransportPorts ports;
};

// The panel client's single entry point, initialised once. The application's composition root
// owns its one object; tests build their own.
class XBoardSDK final {
public:
    XBoardSDK();
    ~XBoardSDK();
    XBoardSDK(const XBoardSDK&) = delete;
    XBoardSDK& operator=(const XBoardSDK&) = delete;

    // Concurrent calls share one set-up; after a success later calls change nothing; after a
    // failure the next call starts over.
    QCoro::Task<void> initialize(InitializeOptions options);
    [[nodiscard]] bool isInitialized() const { return m_initialized; }
    void ensureInitialized() const;

    QCoro::Task<std::optional<std::string>> getToken();
    QCoro::Task<std::optional<AuthSessionSnapshot>> setTokenIfCurrent(std::string token,
                                                                      long long revision);
    QCoro::Task<bool> clearToken(long long revision);
    [[nodiscard]] AuthSessionSnapshot currentSession() const;
    // Emits sessionChanged(AuthSessionChange) on every sign-in, sign-out and expiry.
    [[nodiscard]] TokenManager& authSessionChanges() const;
    [[nodiscard]] HttpService& httpService() const;
    void switchBaseUrl(std::string url);
    // None while not initialised; the one accessor that does not throw.
    [[nodiscard]] std::optional<std::string> currentBaseUrl() const;

    template <typename T>
    QCoro::Task<T> runGuarded(std::function<QCoro::Task<T>()> body,
                              HttpService::ValidityPredicate isValid)
    {
        if (!m_initialized)
            return body();
        return m_httpService->runWithValidity<T>(std::move(body), std::move(isValid));
    }

    [[nodiscard]] std::shared_ptr<AuthApi> auth();
    [[nodiscard]] std::shared_ptr<UserApi> user();
    [[nodiscard]] std::shared_ptr<SubscriptionApi> subscription();
    [[nodiscard]] std::shared_ptr<PlanApi> plan();
    // A new adapter after every session change, so order state never crosses a login.
    [[nodiscard]] std::shared_ptr<OrderApi> order();
    [[nodiscard]] std::shared_ptr<PaymentApi> payment();
    [[nodiscard]] std::shared_ptr<InviteApi> invite();
    [[nodiscard]] std::shared_ptr<NoticeApi> notice();
    [[nodiscard]] std::shared_ptr<ConfigApi> config();
    [[nodiscard]] std::shared_ptr<ShareLinkApi> shareLink();
    [[nodiscard]] std::shared_ptr<KnowledgeApi> knowledge();
    [[nodiscard]] std::shared_ptr<KnowledgeListApi> knowledgeList();
    [[nodiscard]] std::shared_ptr<AppUpdateApi> appVersion();

private:
    QCoro::Task<void> setUp(InitializeOptions options);
    template <typename Interface, typename Adapter>
    std::shared_ptr<Interface> cached(std::shared_ptr<Interface>& slot);

    std::unique_ptr<TokenManager> m_tokenManager;
    std::unique_ptr<HttpService> m_httpService;
    std::unique_ptr<ApiFactory> m_apiFactory;
    std::optional<PanelType> m_panelType;
    std::optional<reactive::SharedCompleter<void>> m_initialization;
    bool m_initialized = false;

    std::shared_ptr<AuthApi> m_auth;
    std::shared_ptr<UserApi> m_user;
    std::shared_ptr<SubscriptionApi> m_subscription;
    std::shared_ptr<PlanApi> m_plan;
    std::shared_ptr<OrderApi> m_order;
    long long m_orderRevision = 0;
    std::shared_ptr<PaymentApi> m_payment;
    std::shared_ptr<InviteApi> m_invite;
    std::shared_ptr<NoticeApi> m_notice;
    std::shared_ptr<ConfigApi> m_config;
    std::shared_ptr<ShareLinkApi> m_shareLink;
    std::shared_ptr<KnowledgeApi> m_knowledge;
    std::shared_ptr<KnowledgeListApi> m_knowledgeList;
    std::shared_ptr<AppUpdateApi> m_appVersion;
};

} // namespace xboard
