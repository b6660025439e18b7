#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::theme {

// A miniature of the application in the current theme settings at the top of the theme page.
// Its bar's slots switch pages with the tab animation the settings name; a new colour scheme
// blends into the old one, a new bar style cross-fades.
class ThemeLivePreview final : public toolkit::StatefulComponent {
public:
    static constexpr double kMiniatureWidth = 168;
    static constexpr double kAspectRatio = 9.0 / 17.0;

    explicit ThemeLivePreview(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::theme
