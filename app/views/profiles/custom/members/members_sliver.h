#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>

namespace reactive {
class Container;
}

namespace views::profiles {

class MemberHost;

// The members section of an editing page, as one sliver of its scroll view: the header, the
// members in the order the user gave them, which can be dragged to new places or removed, and
// the row that opens the member picker. It follows the edited value, so members the picker
// adds unfold in place and removed ones fold away (300 ms). The container holds the edited
// value; it and the host outlive the section.
class MembersSliver final : public toolkit::StatefulComponent {
public:
    MembersSliver(reactive::Container& scope, std::int64_t profileId, const MemberHost& host,
                  toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_scope(scope), m_profileId(profileId), m_host(host)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_scope; }
    [[nodiscard]] std::int64_t profileId() const { return m_profileId; }
    [[nodiscard]] const MemberHost& host() const { return m_host; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_scope;
    std::int64_t m_profileId;
    const MemberHost& m_host;
};

// The members of the group in proxyGroupProvider.
[[nodiscard]] toolkit::ComponentPtr proxyGroupMembersSliver(reactive::Container& scope,
                                                            std::int64_t profileId);
// The filter patterns of the provider options in proxyProviderOptionsProvider.
[[nodiscard]] toolkit::ComponentPtr proxyProviderFiltersSliver(reactive::Container& scope);

} // namespace views::profiles
