#pragma once

#include "lumiq_ui/theme/theme_data.h"

#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

// Publishes a kit theme to its subtree, with an icon theme whose colour suits its brightness.
class Theme final : public toolkit::StatelessComponent {
public:
    Theme(std::shared_ptr<const ThemeData> data, toolkit::ComponentPtr child)
        : m_data(std::move(data)), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    // The theme of the nearest Theme above, whose dependant the context becomes; without one,
    // the one fallback theme of the process (all defaults), the same object on every call.
    [[nodiscard]] static const ThemeData& of(toolkit::BuildContext& context);

private:
    std::shared_ptr<const ThemeData> m_data;
    toolkit::ComponentPtr m_child;
};

// The icon theme above the context as set by kit code, without the defaults a Theme installs
// (black at 87 % or white for its brightness, size 24), so that controls can tell a colour that
// was asked for from the platform default. The context becomes its dependant.
[[nodiscard]] toolkit::IconThemeData explicitIconThemeOf(toolkit::BuildContext& context);

[[nodiscard]] inline const ColorScheme& colorSchemeOf(toolkit::BuildContext& context)
{
    return Theme::of(context).colorScheme();
}

} // namespace lumiq
