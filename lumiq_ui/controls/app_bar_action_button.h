#pragma once

#include "lumiq_ui/controls/icon_button_data.h"

#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

// An icon button of an app bar or toolbar, drawn from its action's data: disabled with an
// activity indicator while the action runs, on a primary fill while selected.
class AppBarActionButton final : public toolkit::StatelessComponent {
public:
    // `icon`, when given, replaces the glyph icon of the data.
    explicit AppBarActionButton(IconButtonData data, toolkit::ComponentPtr icon = {},
                                toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_data(std::move(data)), m_icon(std::move(icon))
    {}

    [[nodiscard]] const IconButtonData& data() const { return m_data; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    IconButtonData m_data;
    toolkit::ComponentPtr m_icon;
};

} // namespace lumiq
