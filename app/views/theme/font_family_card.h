#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace views::theme {

// The theme page's font card: a sample and the chosen family's name, both in that family, that
// opens the font family page: growing out of the card on a narrow window, in a side sheet on a
// wide one.
class FontFamilyCard final : public toolkit::StatelessComponent {
public:
    FontFamilyCard(reactive::Container& container, std::optional<std::string> family)
        : m_container(container), m_family(std::move(family))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    std::optional<std::string> m_family;
};

// The theme page's font family section: its header over the card, rebuilt when the chosen
// family changes and at no other change of the settings.
[[nodiscard]] toolkit::ComponentPtr fontFamilySection(reactive::Container& container);

} // namespace views::theme
