#pragma once

#include "app/core/core_codes.h"
#include "app/core/core_method.h"
#include "app/core/core_method_exception.h"
#include "app/core/core_result_converters.h"
#include "app/core/desktop/desktop_core_lifecycle.h"
#include "app/models/common/tracker_info.h"
#include "app/models/common/traffic.h"
#include "app/models/core/core_memory_stats.h"
#include "app/models/core/delay.h"
#include "app/models/core/external_provider.h"
#include "app/models/core/init_params.h"
#include "app/models/core/outbound_ip.h"
#include "app/models/core/profile_base.h"
#include "app/models/core/proxies_data.h"
#include "app/models/core/proxy_selection.h"
#include "app/models/core/route_hit.h"
#include "app/models/core/route_snapshot.h"
#include "app/models/core/service_check.h"
#include "app/models/core/setup_base.h"
#include "app/models/core/setup_params.h"
#include "app/models/core/update_params.h"
#include "app/models/mitm/mitm_exchange.h"
#include "app/models/record/json_codec.h"
#include "reactive/timer_service.h"

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace core {

// The one way the application reaches the proxy core: a generic call and, on top of it, one
// typed operation per method that builds the arguments and reads the result.
class CoreHandlerInterface {
public:
    template <typename T>
    using Converter = std::function<T(const records::Json&, const std::string& method)>;

    virtual ~CoreHandlerInterface() = default;

    // The raw result (null when the core answered nothing); 180 s without a timeout.
    virtual QCoro::Task<records::Json>
    invoke(CoreMethod method, records::Json arguments = {},
           std::optional<reactive::Milliseconds> timeout = {}) = 0;
    virtual QCoro::Task<CoreLifecycleResult> start() = 0;
    virtual QCoro::Task<CoreLifecycleResult> restart() = 0;

    // A null result fails with "empty_result".
    template <typename T>
    QCoro::Task<T> invokeConverted(CoreMethod method, Converter<T> convert,
                                   records::Json arguments = {},
                                   std::optional<reactive::Milliseconds> timeout = {});
    // A null result is an absent value.
    template <typename T>
    QCoro::Task<std::optional<T>> invokeTyped(CoreMethod method, Converter<T> convert,
                                              records::Json arguments = {});
    QCoro::Task<void> invokeVoid(CoreMethod method, records::Json arguments = {});
    // Never fails: a failure is logged at the level coreFailureLogLevel gives.
    QCoro::Task<void> invokeAndLog(CoreMethod method);

    QCoro::Task<bool> coreInitialized();
    QCoro::Task<void> coreGc();
    QCoro::Task<models::CoreMemoryStats> coreMemory();
    QCoro::Task<void> coreCrash();
    // The calls that prepare the core, hand it a profile and push settings to it.
    QCoro::Task<void> coreInit(models::InitParams params);
    QCoro::Task<void> configSetup(models::SetupParams params);
    QCoro::Task<void> configUpdate(models::UpdateParams params);
    // What the core found in the base file at path.
    QCoro::Task<models::ProfileBase> profileBase(std::string path);
    // The path of the spill file that holds the built profile.
    QCoro::Task<std::string> profileBuild(models::SetupBase base);
    // The decrypted text of the profile file at path.
    QCoro::Task<std::string> configDecrypt(std::string path, std::string ageSecretKey);
    QCoro::Task<std::optional<std::string>> configValidate(std::string path);
    QCoro::Task<records::Json> configRead(std::string path);
    QCoro::Task<records::Json> profileOutbounds(std::string path);
    QCoro::Task<void> profileClearEffect(std::int64_t profileId);
    QCoro::Task<models::ProxiesData> proxyList();
    QCoro::Task<models::ChangeProxyResult> proxySelect(models::ChangeProxyParams params);
    QCoro::Task<std::optional<records::Json>> proxyDefinition(std::string name);
    QCoro::Task<models::Delay> proxyTestDelay(models::TestDelayParams params);
    // Sends nothing for an empty list.
    QCoro::Task<std::map<std::int64_t, std::string>>
    validateProxies(std::vector<records::Json> proxies);
    QCoro::Task<std::vector<records::Json>> proxyConvert(std::string path);
    QCoro::Task<std::vector<std::string>> shareLinkEncode(std::vector<records::Json> proxies);
    QCoro::Task<std::vector<std::vector<records::Json>>>
    shareLinkDecode(std::vector<std::string> lines);
    QCoro::Task<std::map<std::int64_t, std::string>>
    filterValidate(std::vector<std::string> filters);
    QCoro::Task<std::vector<models::ExternalProvider>> providerList();
    QCoro::Task<std::optional<models::ExternalProvider>> getExternalProvider(std::string name);
    QCoro::Task<void> providerUpdate(std::string name);
    QCoro::Task<void> providerSideLoad(std::string name, std::string data);
    QCoro::Task<std::string> ruleSetDump(std::string path);
    QCoro::Task<void> geoUpdate(std::string geoType);
    QCoro::Task<models::Traffic> trafficCurrent(bool onlyProxy);
    QCoro::Task<models::Traffic> trafficTotal(bool onlyProxy);
    QCoro::Task<void> trafficReset();
    // Virtual so that a handler over the RPC client can have the records read where the reply is
    // parsed, off the main thread.
    virtual QCoro::Task<std::vector<models::TrackerInfo>> connectionList();
    QCoro::Task<std::int64_t> connectionCount();
    QCoro::Task<void> connectionClose(std::string id);
    QCoro::Task<void> closeConnections();
    QCoro::Task<void> connectionReset();
    QCoro::Task<void> dnsClearCache();
    QCoro::Task<void> networkChanged();
    QCoro::Task<void> logStart();
    QCoro::Task<void> logStop();
    QCoro::Task<void> listenerStart();
    QCoro::Task<void> listenerStop();
    QCoro::Task<models::RouteSnapshot> routeWatch(bool watch);
    QCoro::Task<models::RouteCheck> routeCheck(models::CheckRoutesParams params);
    QCoro::Task<models::OutboundIpResult> probeOutboundIp(models::OutboundIpParams params);
    QCoro::Task<std::vector<models::ServiceCheckItem>>
    probeServices(models::ServiceCheckParams params);
    QCoro::Task<models::MitmExchangeList> mitmExchanges(std::string captureId);
    QCoro::Task<std::optional<models::MitmExchange>> mitmExchange(std::int64_t id);
    QCoro::Task<std::optional<models::MitmBody>> mitmBody(std::int64_t id, bool response);
};

template <typename T>
QCoro::Task<T> CoreHandlerInterface::invokeConverted(CoreMethod method, Converter<T> convert,
                                                     records::Json arguments,
                                                     std::optional<reactive::Milliseconds> timeout)
{
    auto call = invoke(method, std::move(arguments), timeout);
    const records::Json result = co_await std::move(call);
    const std::string name(wireName(method));
    if (result.is_null())
        throw CoreMethodException(core::codes::kEmptyResult,
                                  "Core answered " + name + " with nothing");
    co_return convert(result, name);
}

template <typename T>
QCoro::Task<std::optional<T>>
CoreHandlerInterface::invokeTyped(CoreMethod method, Converter<T> convert, records::Json arguments)
{
    auto call = invoke(method, std::move(arguments));
    const records::Json result = co_await std::move(call);
    if (result.is_null())
        co_return std::nullopt;
    co_return convert(result, std::string(wireName(method)));
}

} // namespace core
