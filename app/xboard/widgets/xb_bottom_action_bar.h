#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <optional>

namespace xbpanel {

struct XbBottomActionBarOptions {
    QString label;
    // None disables the main button.
    std::function<void()> onPressed = {};
    lumiq::GlyphPtr icon = {};
    // The icon gives way to a white spinner and the main button stops reacting.
    bool loading = false;
    // An outlined button before the main one that closes the current page.
    std::optional<QString> secondaryLabel = {};
};

// The row of page actions at the foot of a panel page, inside the safe area.
class XbBottomActionBar final : public toolkit::StatelessComponent {
public:
    explicit XbBottomActionBar(XbBottomActionBarOptions options) : m_options(std::move(options)) {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbBottomActionBarOptions m_options;
};

} // namespace xbpanel
