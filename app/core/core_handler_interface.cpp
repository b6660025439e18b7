#include "app/core/core_handler_interface.h"

#include "app/common/common_print.h"
#include "app/core/core_codes.h"
#include "app/core/core_failure_levels.h"
#include "app/core/tracker_infos.h"

namespace core {

namespace {

using namespace std::chrono_literals;

constexpr reactive::Milliseconds kDelayTestTimeout = 30s;
constexpr reactive::Milliseconds kRouteCheckTimeout = 25s;
constexpr reactive::Milliseconds kProbeMargin = 5s;

std::vector<models::TrackerInfo> trackerInfos(const records::Json& value, const std::string&)
{
    return connectionListOf(value);
}

records::Json jsonList(const std::vector<records::Json>& items)
{
    records::Json list = records::Json::array();
    for (const records::Json& item : items)
        list.push_back(item);
    return list;
}

records::Json textList(const std::vector<std::string>& items)
{
    records::Json list = records::Json::array();
    for (const std::string& item : items)
        list.push_back(item);
    return list;
}

std::int64_t integerOf(const records::Json& value, const std::string& method)
{
    if (!value.is_number())
        throw CoreMethodException(core::codes::kInvalidResponse, "Core answered " + method +
                                                                     " with " + value.type_name() +
                                                                     ", expected a number");
    return value.is_number_float() ? static_cast<std::int64_t>(value.get<double>())
                                   : value.get<std::int64_t>();
}

std::vector<std::vector<records::Json>> decodedLines(const records::Json& value,
                                                     const std::string& method)
{
    if (!value.is_array())
        throw CoreMethodException(core::codes::kInvalidResponse, "Core answered " + method +
                                                                     " with " + value.type_name() +
                                                                     ", expected a list of lists");
    std::vector<std::vector<records::Json>> lines;
    for (const records::Json& line : value)
        lines.push_back(resultObjectList(line, method));
    return lines;
}

} // namespace

QCoro::Task<void> CoreHandlerInterface::invokeVoid(CoreMethod method, records::Json arguments)
{
    auto call = invoke(method, std::move(arguments));
    co_await std::move(call);
}

QCoro::Task<void> CoreHandlerInterface::invokeAndLog(CoreMethod method)
{
    std::exception_ptr failure;
    try {
        auto call = invoke(method);
        co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    std::string text;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        text = error.what();
    }
    common::commonPrint().log(std::string(wireName(method)) + " failed: " + text,
                              coreFailureLogLevel(failure));
}

QCoro::Task<bool> CoreHandlerInterface::coreInitialized()
{
    return invokeConverted<bool>(CoreMethod::CoreInitialized, &resultBool);
}

QCoro::Task<void> CoreHandlerInterface::coreGc()
{
    return invokeVoid(CoreMethod::CoreGc);
}

QCoro::Task<models::CoreMemoryStats> CoreHandlerInterface::coreMemory()
{
    return invokeConverted<models::CoreMemoryStats>(CoreMethod::CoreMemory,
                                                    &resultRecord<models::CoreMemoryStats>);
}

QCoro::Task<void> CoreHandlerInterface::coreCrash()
{
    return invokeVoid(CoreMethod::CoreCrash);
}

QCoro::Task<void> CoreHandlerInterface::coreInit(models::InitParams params)
{
    return invokeVoid(CoreMethod::CoreInit, params.toJson());
}

QCoro::Task<void> CoreHandlerInterface::configSetup(models::SetupParams params)
{
    return invokeVoid(CoreMethod::ConfigSetup, params.toJson());
}

QCoro::Task<void> CoreHandlerInterface::configUpdate(models::UpdateParams params)
{
    return invokeVoid(CoreMethod::ConfigUpdate, params.toJson());
}

QCoro::Task<models::ProfileBase> CoreHandlerInterface::profileBase(std::string path)
{
    return invokeConverted<models::ProfileBase>(
        CoreMethod::ProfileBase, &resultRecord<models::ProfileBase>, {{"path", path}});
}

QCoro::Task<std::string> CoreHandlerInterface::profileBuild(models::SetupBase base)
{
    return invokeConverted<std::string>(CoreMethod::ProfileBuild, &resultText, base.toJson());
}

QCoro::Task<std::string> CoreHandlerInterface::configDecrypt(std::string path,
                                                             std::string ageSecretKey)
{
    return invokeConverted<std::string>(CoreMethod::ConfigDecrypt, &resultText,
                                        {{"path", path}, {"age-secret-key", ageSecretKey}});
}

QCoro::Task<std::optional<std::string>> CoreHandlerInterface::configValidate(std::string path)
{
    return invokeTyped<std::string>(CoreMethod::ConfigValidate, &resultText, {{"path", path}});
}

QCoro::Task<records::Json> CoreHandlerInterface::configRead(std::string path)
{
    return invokeConverted<records::Json>(CoreMethod::ConfigRead, &resultObject, {{"path", path}});
}

QCoro::Task<records::Json> CoreHandlerInterface::profileOutbounds(std::string path)
{
    return invokeConverted<records::Json>(CoreMethod::ProfileOutbounds, &resultObject,
                                          {{"path", path}});
}

QCoro::Task<void> CoreHandlerInterface::profileClearEffect(std::int64_t profileId)
{
    return invokeVoid(CoreMethod::ProfileClearEffect, {{"profile-id", profileId}});
}

QCoro::Task<models::ProxiesData> CoreHandlerInterface::proxyList()
{
    return invokeConverted<models::ProxiesData>(CoreMethod::ProxyList,
                                                &resultRecord<models::ProxiesData>);
}

QCoro::Task<std::optional<records::Json>> CoreHandlerInterface::proxyDefinition(std::string name)
{
    return invokeTyped<records::Json>(CoreMethod::ProxyDefinition, &resultObject, {{"name", name}});
}

QCoro::Task<std::map<std::int64_t, std::string>>
CoreHandlerInterface::validateProxies(std::vector<records::Json> proxies)
{
    if (proxies.empty())
        co_return std::map<std::int64_t, std::string>{};
    auto call = invokeConverted<std::map<std::int64_t, std::string>>(
        CoreMethod::ProxyValidate, &resultIssues, {{"proxies", jsonList(proxies)}});
    co_return co_await std::move(call);
}

QCoro::Task<std::vector<records::Json>> CoreHandlerInterface::proxyConvert(std::string path)
{
    return invokeConverted<std::vector<records::Json>>(CoreMethod::ProxyConvert, &resultObjectList,
                                                       {{"path", path}});
}

QCoro::Task<std::vector<std::string>>
CoreHandlerInterface::shareLinkEncode(std::vector<records::Json> proxies)
{
    return invokeConverted<std::vector<std::string>>(CoreMethod::ShareLinkEncode, &resultTexts,
                                                     {{"proxies", jsonList(proxies)}});
}

QCoro::Task<std::vector<std::vector<records::Json>>>
CoreHandlerInterface::shareLinkDecode(std::vector<std::string> lines)
{
    return invokeConverted<std::vector<std::vector<records::Json>>>(
        CoreMethod::ShareLinkDecode, &decodedLines, {{"lines", textList(lines)}});
}

QCoro::Task<std::map<std::int64_t, std::string>>
CoreHandlerInterface::filterValidate(std::vector<std::string> filters)
{
    return invokeConverted<std::map<std::int64_t, std::string>>(
        CoreMethod::FilterValidate, &resultIssues, {{"filters", textList(filters)}});
}

QCoro::Task<std::vector<models::ExternalProvider>> CoreHandlerInterface::providerList()
{
    return invokeConverted<std::vector<models::ExternalProvider>>(
        CoreMethod::ProviderList, &resultRecords<models::ExternalProvider>);
}

QCoro::Task<std::optional<models::ExternalProvider>>
CoreHandlerInterface::getExternalProvider(std::string name)
{
    return invokeTyped<models::ExternalProvider>(
        CoreMethod::ProviderGet, &resultRecord<models::ExternalProvider>, {{"name", name}});
}

QCoro::Task<void> CoreHandlerInterface::providerUpdate(std::string name)
{
    return invokeVoid(CoreMethod::ProviderUpdate, {{"name", name}});
}

QCoro::Task<void> CoreHandlerInterface::providerSideLoad(std::string name, std::string data)
{
    return invokeVoid(CoreMethod::ProviderSideLoad, {{"name", name}, {"data", data}});
}

QCoro::Task<std::string> CoreHandlerInterface::ruleSetDump(std::string path)
{
    return invokeConverted<std::string>(CoreMethod::RuleSetDump, &resultText, {{"path", path}});
}

QCoro::Task<void> CoreHandlerInterface::geoUpdate(std::string geoType)
{
    return invokeVoid(CoreMethod::GeoUpdate, {{"type", geoType}});
}

QCoro::Task<void> CoreHandlerInterface::trafficReset()
{
    return invokeAndLog(CoreMethod::TrafficReset);
}

QCoro::Task<std::int64_t> CoreHandlerInterface::connectionCount()
{
    return invokeConverted<std::int64_t>(CoreMethod::ConnectionCount, &integerOf);
}

QCoro::Task<void> CoreHandlerInterface::connectionClose(std::string id)
{
    return invokeVoid(CoreMethod::ConnectionClose, {{"id", id}});
}

QCoro::Task<void> CoreHandlerInterface::closeConnections()
{
    return invokeVoid(CoreMethod::ConnectionCloseAll);
}

QCoro::Task<void> CoreHandlerInterface::connectionReset()
{
    return invokeVoid(CoreMethod::ConnectionReset);
}

QCoro::Task<void> CoreHandlerInterface::dnsClearCache()
{
    return invokeVoid(CoreMethod::DnsClearCache);
}

QCoro::Task<void> CoreHandlerInterface::networkChanged()
{
    return invokeVoid(CoreMethod::NetworkChanged);
}

QCoro::Task<void> CoreHandlerInterface::logStart()
{
    return invokeAndLog(CoreMethod::LogStart);
}

QCoro::Task<void> CoreHandlerInterface::logStop()
{
    return invokeAndLog(CoreMethod::LogStop);
}

QCoro::Task<void> CoreHandlerInterface::listenerStart()
{
    return invokeVoid(CoreMethod::ListenerStart);
}

QCoro::Task<void> CoreHandlerInterface::listenerStop()
{
    return invokeVoid(CoreMethod::ListenerStop);
}

QCoro::Task<models::RouteSnapshot> CoreHandlerInterface::routeWatch(bool watch)
{
    return invokeConverted<models::RouteSnapshot>(
        CoreMethod::RouteWatch, &resultRecord<models::RouteSnapshot>, {{"watch", watch}});
}

QCoro::Task<models::ChangeProxyResult>
CoreHandlerInterface::proxySelect(models::ChangeProxyParams params)
{
    return invokeConverted<models::ChangeProxyResult>(
        CoreMethod::ProxySelect, &resultRecord<models::ChangeProxyResult>, params.toJson());
}

QCoro::Task<models::Delay> CoreHandlerInterface::proxyTestDelay(models::TestDelayParams params)
{
    return invokeConverted<models::Delay>(CoreMethod::ProxyTestDelay, &resultRecord<models::Delay>,
                                          params.toJson(), kDelayTestTimeout);
}

QCoro::Task<models::Traffic> CoreHandlerInterface::trafficCurrent(bool onlyProxy)
{
    return invokeConverted<models::Traffic>(
        CoreMethod::TrafficCurrent, &resultRecord<models::Traffic>, {{"only-proxy", onlyProxy}});
}

QCoro::Task<models::Traffic> CoreHandlerInterface::trafficTotal(bool onlyProxy)
{
    return invokeConverted<models::Traffic>(
        CoreMethod::TrafficTotal, &resultRecord<models::Traffic>, {{"only-proxy", onlyProxy}});
}

QCoro::Task<std::vector<models::TrackerInfo>> CoreHandlerInterface::connectionList()
{
    return invokeConverted<std::vector<models::TrackerInfo>>(CoreMethod::ConnectionList,
                                                             &trackerInfos);
}

QCoro::Task<models::RouteCheck> CoreHandlerInterface::routeCheck(models::CheckRoutesParams params)
{
    return invokeConverted<models::RouteCheck>(CoreMethod::RouteCheck,
                                               &resultRecord<models::RouteCheck>, params.toJson(),
                                               kRouteCheckTimeout);
}

QCoro::Task<models::OutboundIpResult>
CoreHandlerInterface::probeOutboundIp(models::OutboundIpParams params)
{
    const reactive::Milliseconds timeout =
        reactive::Milliseconds(params.timeout) * 2 + kProbeMargin;
    return invokeConverted<models::OutboundIpResult>(CoreMethod::ProbeOutboundIp,
                                                     &resultRecord<models::OutboundIpResult>,
                                                     params.toJson(), timeout);
}

QCoro::Task<std::vector<models::ServiceCheckItem>>
CoreHandlerInterface::probeServices(models::ServiceCheckParams params)
{
    const reactive::Milliseconds timeout =
        reactive::Milliseconds(params.timeout) * 6 + kProbeMargin;
    return invokeConverted<std::vector<models::ServiceCheckItem>>(
        CoreMethod::ProbeServices, &resultRecords<models::ServiceCheckItem>, params.toJson(),
        timeout);
}

QCoro::Task<models::MitmExchangeList> CoreHandlerInterface::mitmExchanges(std::string captureId)
{
    return invokeConverted<models::MitmExchangeList>(
        CoreMethod::MitmExchanges, &resultRecord<models::MitmExchangeList>, {{"id", captureId}});
}

QCoro::Task<std::optional<models::MitmExchange>> CoreHandlerInterface::mitmExchange(std::int64_t id)
{
    return invokeTyped<models::MitmExchange>(CoreMethod::MitmExchange,
                                             &resultRecord<models::MitmExchange>, {{"id", id}});
}

QCoro::Task<std::optional<models::MitmBody>> CoreHandlerInterface::mitmBody(std::int64_t id,
                                                                            bool response)
{
    return invokeTyped<models::MitmBody>(CoreMethod::MitmBody, &resultRecord<models::MitmBody>,
                                         {{"id", id}, {"response", response}});
}

} // namespace core
