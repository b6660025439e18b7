#pragma once

#include "app/models/record/json_codec.h"
#include "app/models/record/wire_enum.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace models {

enum class MitmList { Hostname, UrlRewrite, HeaderRewrite, BodyRewrite, MapLocal, Script };

constexpr auto wireTable(MitmList)
{
    using enum MitmList;
    return records::wires<MitmList>({{Hostname, "hostname"},
                                     {UrlRewrite, "url-rewrite"},
                                     {HeaderRewrite, "header-rewrite"},
                                     {BodyRewrite, "body-rewrite"},
                                     {MapLocal, "map-local"},
                                     {Script, "script"}});
}

// The interception rules of one configuration build, one list per MitmList; built fresh for
// every build and not kept.
class MitmRules final {
public:
    [[nodiscard]] const std::vector<std::string>& list(MitmList kind) const
    {
        return m_lists[static_cast<std::size_t>(kind)];
    }
    [[nodiscard]] std::vector<std::string>& list(MitmList kind)
    {
        return m_lists[static_cast<std::size_t>(kind)];
    }

    // One key per MitmList in declaration order.
    [[nodiscard]] records::Json toJson() const;

private:
    std::array<std::vector<std::string>, 6> m_lists;
};

// What the rule collection reads of one parsed interception module, each list in the module's
// order.
struct MitmModuleLists {
    // Host names marked "%INSERT%": they go before every module's other host names.
    std::vector<std::string> insertedHostnames;
    std::vector<std::string> hostnames;
    std::vector<std::string> urlRewrites;
    std::vector<std::string> headerRewrites;
    std::vector<std::string> bodyRewrites;
    std::vector<std::string> mapLocals;
    std::vector<std::string> scripts;
    // Rule lines: type, payload and action joined with commas, maybe ",no-resolve".
    std::vector<std::string> rules;
};

// The rules of the enabled modules after the settings' host names, and the modules' rule lines,
// which go before a profile's own rules. Nothing is removed or de-duplicated.
[[nodiscard]] std::pair<MitmRules, std::vector<std::string>>
buildMitmRules(const std::vector<std::string>& hostnames,
               const std::vector<MitmModuleLists>& modules);

} // namespace models
