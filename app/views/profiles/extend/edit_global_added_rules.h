#pragma once

#include "app/models/quelt_config/rule.h"

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <cstdint>
#include <functional>

namespace reactive {
class Container;
}

namespace views::profiles {

// A global rule's row with the switch that keeps it in one profile or leaves it out; a tap on
// the row flips it too.
class RuleStatusItem final : public toolkit::StatelessComponent {
public:
    RuleStatusItem(bool enabled, models::Rule rule, std::function<void(bool)> onChanged,
                   toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_enabled(enabled), m_rule(std::move(rule)),
          m_onChanged(std::move(onChanged))
    {}

    [[nodiscard]] bool enabled() const { return m_enabled; }
    [[nodiscard]] const models::Rule& rule() const { return m_rule; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    bool m_enabled;
    models::Rule m_rule;
    std::function<void(bool)> m_onChanged;
};

// Every global added rule with a switch each: one switched off is left out of this profile's
// configuration alone. Searchable, and the way to the global rules page itself.
class EditGlobalAddedRules final : public toolkit::StatefulComponent {
public:
    EditGlobalAddedRules(reactive::Container& container, std::int64_t profileId,
                         toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_profileId(profileId)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::int64_t profileId() const { return m_profileId; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::int64_t m_profileId;
};

} // namespace views::profiles
