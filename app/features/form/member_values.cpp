#include "app/features/form/member_values.h"

namespace features::form {
namespace {

std::vector<std::string> allWhen(const std::optional<bool>& on)
{
    return on == true ? std::vector<std::string>{"*"} : std::vector<std::string>{};
}

} // namespace

std::vector<std::string> memberValues(const models::ProxyGroup& group, models::MemberKind kind)
{
    using enum models::MemberKind;
    switch (kind) {
    case Proxy:
        return group.proxies.value_or(std::vector<std::string>{});
    case Provider:
        return group.use.value_or(std::vector<std::string>{});
    case AllProxies:
        return allWhen(group.includeAllProxies);
    case AllProviders:
        return allWhen(group.includeAllProviders);
    case Filter:
        return models::filterPatterns(group.filter);
    case ExcludeFilter:
        return models::filterPatterns(group.excludeFilter);
    }
    return {};
}

std::vector<std::string> memberValues(const models::ProxyProviderOptions& options,
                                      models::MemberKind kind)
{
    return models::filterPatterns(kind == models::MemberKind::ExcludeFilter ? options.excludeFilter
                                                                            : options.filter);
}

} // namespace features::form
