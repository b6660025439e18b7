#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>

namespace reactive {
class Container;
}

namespace views::profiles {

class MemberHost;

// The page that adds members to the edited value: every candidate the profile offers, in
// collapsible categories, searchable from ten on. Each tick is written into the value at once,
// so the members section behind it follows while the page is open; closing it keeps them. The
// container holds the edited value; it and the host outlive the page.
class MemberPickerView final : public toolkit::StatefulComponent {
public:
    MemberPickerView(reactive::Container& scope, std::int64_t profileId, const MemberHost& host,
                     toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_scope(scope), m_profileId(profileId), m_host(host)
    {}

    [[nodiscard]] reactive::Container& scope() const { return m_scope; }
    [[nodiscard]] std::int64_t profileId() const { return m_profileId; }
    [[nodiscard]] const MemberHost& host() const { return m_host; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_scope;
    std::int64_t m_profileId;
    const MemberHost& m_host;
};

} // namespace views::profiles
