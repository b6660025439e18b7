#include "app/core/core_method.h"

#include "app/core/core_codes.h"
#include "app/models/record/coded_failure.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace core {

namespace {

constexpr std::array<std::string_view, kCoreMethodCount> kWireNames = {
    "core.init",
    "core.initialized",
    "core.gc",
    "core.memory",
    "core.crash",
    "config.setup",
    "config.update",
    "config.validate",
    "config.decrypt",
    "config.read",
    "profile.base",
    "profile.outbounds",
    "profile.build",
    "profile.clearEffect",
    "proxy.list",
    "proxy.select",
    "proxy.definition",
    "proxy.testDelay",
    "proxy.validate",
    "proxy.convert",
    "shareLink.encode",
    "shareLink.decode",
    "filter.validate",
    "provider.list",
    "provider.get",
    "provider.update",
    "provider.sideLoad",
    "ruleSet.dump",
    "ruleSet.compile",
    "geo.update",
    "traffic.current",
    "traffic.total",
    "traffic.reset",
    "connection.list",
    "connection.count",
    "connection.close",
    "connection.closeAll",
    "connection.reset",
    "dns.clearCache",
    "network.changed",
    "log.start",
    "log.stop",
    "listener.start",
    "listener.stop",
    "route.watch",
    "route.check",
    "probe.outboundIp",
    "probe.services",
    "mitm.certificate",
    "mitm.generateCertificate",
    "mitm.validate",
    "mitm.issueCertificate",
    "mitm.runScript",
    "mitm.exchanges",
    "mitm.exchange",
    "mitm.body",
    "message",
};

const std::unordered_map<std::string_view, CoreMethod>& byWireName()
{
    static const auto table = [] {
        std::unordered_map<std::string_view, CoreMethod> map;
        for (CoreMethod method : allCoreMethods())
            map.emplace(wireName(method), method);
        return map;
    }();
    return table;
}

} // namespace

std::string_view wireName(CoreMethod method)
{
    return kWireNames.at(static_cast<std::size_t>(method));
}

CoreMethod coreMethodFromWireName(std::string_view name)
{
    const auto& table = byWireName();
    const auto found = table.find(name);
    if (found == table.end())
        throw records::CodedFailure(core::codes::kTransportDataInvalid,
                                    "Invalid argument (name): Unknown Core method: \"" +
                                        std::string(name) + "\"");
    return found->second;
}

const std::array<CoreMethod, kCoreMethodCount>& allCoreMethods()
{
    static const auto methods = [] {
        std::array<CoreMethod, kCoreMethodCount> all{};
        for (std::size_t index = 0; index < kCoreMethodCount; ++index)
            all[index] = static_cast<CoreMethod>(index);
        return all;
    }();
    return methods;
}

} // namespace core
