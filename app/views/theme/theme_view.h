#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace reactive {
class Container;
}

namespace views::theme {

// The theme page: a live miniature, then the appearance choices, the theme colour, the sidebar's
// blur, the font family and the text scale. Every choice writes one field of the settings at
// once; each section watches only the fields it shows.
class ThemeView final : public toolkit::StatelessComponent {
public:
    explicit ThemeView(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
};

} // namespace views::theme
