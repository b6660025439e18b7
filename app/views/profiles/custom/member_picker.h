#pragma once

#include "app/common/search_query.h"
#include "app/models/quelt_config/proxy_group.h"
#include "app/models/quelt_config/proxy_provider_options.h"
#include "app/models/settings/app_setting_props.h"
#include "app/views/profiles/custom/member_entries.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace views::profiles {

// One thing the picker offers: what is stored when it is ticked (kind, name) and how it reads.
struct MemberCandidate {
    models::MemberKind kind = models::MemberKind::Proxy;
    std::string name;
    std::optional<std::string> subtitle;
    std::string title;
    friend bool operator==(const MemberCandidate&, const MemberCandidate&) = default;
};

struct MemberCategory {
    std::string title;
    std::vector<MemberCandidate> candidates;
    friend bool operator==(const MemberCategory&, const MemberCategory&) = default;
};

struct NamedChoice {
    std::string name;
    // The proxy's type, or what kind of profile a provider comes from.
    std::optional<std::string> subtitle;
};

// What a group can draw from besides its own value.
struct MemberSources {
    std::vector<NamedChoice> localProxies;
    std::vector<models::ProxyGroup> profileGroups;
    std::vector<NamedChoice> providers;
    std::vector<models::Filter> presets;
};

using PickedValue = std::variant<models::ProxyGroup, models::ProxyProviderOptions>;

// The sheet that adds members to the edited value. It judges everything against the value as
// it was when it opened: what was there then is never offered, and every tick recomputes the
// value from it, so unticking removes exactly what ticking added.
class MemberPicker final {
public:
    MemberPicker(const l10n::AppLocalizations& messages, models::ProxyGroup origin,
                 const MemberSources& sources);
    MemberPicker(const l10n::AppLocalizations& messages, models::ProxyProviderOptions origin,
                 const std::vector<models::Filter>& presets);

    // The categories left with a candidate matching every term of query.
    [[nodiscard]] std::vector<MemberCategory> categories(const common::SearchQuery& query) const;
    // A search field is offered from ten candidates on, or while a query is typed.
    [[nodiscard]] bool offersSearch(const common::SearchQuery& query) const;

    [[nodiscard]] bool isTicked(const MemberEntry& entry) const;
    // Ticks or unticks entry and answers the value to write.
    [[nodiscard]] PickedValue tick(const MemberEntry& entry);

private:
    PickedValue m_origin;
    std::vector<MemberCategory> m_categories;
    MemberEntries m_ticked;
};

} // namespace views::profiles
