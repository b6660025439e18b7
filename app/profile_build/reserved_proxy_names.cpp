#include "app/profile_build/reserved_proxy_names.h"

#include "app/models/quelt_config/rule_target.h"
#include "app/models/quelt_config/unique_names.h"
#include "app/models/record/yaml_reader.h"
#include "app/models/record/yaml_writer.h"

#include <map>
#include <string>
#include <string_view>

namespace profile_build {
namespace {

using records::Json;

std::optional<std::string> nameOf(const Json& entry)
{
    if (!entry.is_object())
        return std::nullopt;
    const auto found = entry.find("name");
    if (found == entry.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

Json* listAt(Json& config, std::string_view key)
{
    const auto found = config.find(key);
    return found != config.end() && found->is_array() ? &*found : nullptr;
}

// Every name the new ones must stay clear of: the core's own, every proxy's and every group's.
models::UniqueNames takenNames(const Json& proxies, const Json* groups)
{
    models::UniqueNames names({models::ruleTargetNames().begin(), models::ruleTargetNames().end()});
    for (const Json& proxy : proxies)
        if (const auto name = nameOf(proxy))
            names.add(*name);
    if (groups)
        for (const Json& group : *groups)
            if (const auto name = nameOf(group))
                names.add(*name);
    return names;
}

void renameMembers(Json& groups, const std::map<std::string, std::string>& renamed)
{
    for (Json& group : groups) {
        if (!group.is_object() || !group.contains("proxies") || !group["proxies"].is_array())
            continue;
        for (Json& member : group["proxies"]) {
            if (!member.is_string())
                continue;
            if (const auto found = renamed.find(member.get<std::string>()); found != renamed.end())
                member = found->second;
        }
    }
}

} // namespace

std::optional<QByteArray> withReservedProxyNamesReplaced(const QByteArray& body)
{
    Json config;
    try {
        config = records::readYaml(std::string_view(body.constData(), body.size()));
    } catch (const records::YamlError&) {
        return std::nullopt;
    }
    if (!config.is_object())
        return std::nullopt;
    Json* proxies = listAt(config, "proxies");
    if (!proxies)
        return std::nullopt;
    Json* groups = listAt(config, "proxy-groups");
    models::UniqueNames names = takenNames(*proxies, groups);
    // Of two proxies with one reserved name, the groups go on naming the first.
    std::map<std::string, std::string> renamed;
    for (Json& proxy : *proxies) {
        const std::optional<std::string> name = nameOf(proxy);
        if (!name || !models::isReservedProxyName(*name))
            continue;
        const std::string fresh = names.take(*name);
        proxy["name"] = fresh;
        renamed.try_emplace(*name, fresh);
    }
    if (renamed.empty())
        return std::nullopt;
    if (groups)
        renameMembers(*groups, renamed);
    return QByteArray::fromStdString(records::toYaml(config));
}

} // namespace profile_build
