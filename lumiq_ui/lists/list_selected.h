#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <optional>

namespace lumiq {

struct SelectedDecorationListItemOptions {
    bool selected = false;
    // A tap anywhere on the row toggles, as the checkbox does; otherwise it calls onTap.
    bool tapToggles = false;
    std::optional<QString> subtitle = {};
    std::function<void()> onToggle = {};
    std::function<void()> onTap = {};
    std::optional<double> gap = {};
    bool error = false;
    std::optional<double> minVerticalPadding = {};
};

// A grouped list row with a checkbox at its end.
class SelectedDecorationListItem final : public toolkit::StatelessComponent {
public:
    SelectedDecorationListItem(toolkit::ComponentPtr title,
                               SelectedDecorationListItemOptions options, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_title(std::move(title)),
          m_options(std::move(options))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_title;
    SelectedDecorationListItemOptions m_options;
};

} // namespace lumiq
