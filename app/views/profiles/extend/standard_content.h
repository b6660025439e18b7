#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>

namespace reactive {
class Container;
}

namespace views::profiles {

// The standard extension of one profile as a scrolling list below `leading`: the profile's own
// rules (select, delete, drag, add or edit in the rule form, ready-made ones from the quick
// actions), its MATCH target and the way to the global rules it leaves out. Each change is
// stored at once; the page around it decides when it is applied.
class StandardContent final : public toolkit::StatefulComponent {
public:
    StandardContent(reactive::Container& container, std::int64_t profileId,
                    toolkit::ComponentPtr leading)
        : m_container(container), m_profileId(profileId), m_leading(std::move(leading))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::int64_t profileId() const { return m_profileId; }
    [[nodiscard]] const toolkit::ComponentPtr& leading() const { return m_leading; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::int64_t m_profileId;
    toolkit::ComponentPtr m_leading;
};

} // namespace views::profiles
