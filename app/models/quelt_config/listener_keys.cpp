#include "app/models/quelt_config/listener_keys.h"

#include <string_view>
#include <utility>
#include <vector>

namespace models {
namespace {

constexpr std::string_view kListenerKeys[] = {"listeners",    "tunnels",     "ss-config",
                                              "vmess-config", "tuic-server", "iptables"};
constexpr std::pair<std::string_view, std::string_view> kNestedListenerKeys[] = {
    {"dns", "listen"}, {"ntp", "write-to-system"}};

} // namespace

std::optional<std::string> stripListenerKeys(records::Json& config)
{
    std::vector<std::string> removed;
    for (const std::string_view key : kListenerKeys) {
        if (config.erase(std::string(key)) > 0)
            removed.emplace_back(key);
    }
    for (const auto& [section, key] : kNestedListenerKeys) {
        const auto found = config.find(section);
        if (found != config.end() && found->is_object() && found->erase(std::string(key)) > 0)
            removed.push_back(std::string(section) + "." + std::string(key));
    }
    if (removed.empty())
        return std::nullopt;
    std::string warning = "Left out of the downloaded profile: ";
    for (std::size_t i = 0; i < removed.size(); ++i)
        warning += (i == 0 ? "" : ", ") + removed[i];
    return warning;
}

} // namespace models
