#pragma once

#include "app/models/quelt_config/rule.h"

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>
#include <functional>

namespace presentation {
class Dialogs;
}
namespace reactive {
class Container;
}

namespace views::profiles {

struct CustomRuleRowOptions {
    std::int64_t profileId = 0;
    models::Rule rule;
    bool selecting = false;
    bool selected = false;
    std::function<void()> onSelect;
    std::function<void(const models::Rule&)> onOpen;
    // Tells the issues behind the tip; it outlives the row.
    presentation::Dialogs* dialogs = nullptr;
};

// One rule of a custom profile's list, marked with its issues against the profile's data; none
// while the data load. It follows only its own rule's issues, so a change that leaves them
// alone does not build it again.
class CustomRuleRow final : public toolkit::StatefulComponent {
public:
    CustomRuleRow(reactive::Container& container, CustomRuleRowOptions options,
                  toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_options(std::move(options))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const CustomRuleRowOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    CustomRuleRowOptions m_options;
};

} // namespace views::profiles
