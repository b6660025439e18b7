#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <optional>

namespace xbpanel {

struct XbEmptyStateAction {
    QString label;
    // Before the label; none pads the button wider.
    lumiq::GlyphPtr icon = {};
    std::function<void()> onPressed = {};
};

struct XbEmptyStateOptions {
    // Without it no button shows, not even the secondary one.
    std::optional<XbEmptyStateAction> action = {};
    // An outlined button below the action; its icon defaults to a refresh arrow.
    std::optional<XbEmptyStateAction> secondary = {};
};

// What a page shows with nothing to list: an icon plate, a title and a message, centred in a
// scrollable area at least as tall as its room (so that a pull to refresh still works), with
// up to two buttons.
class XbEmptyState final : public toolkit::StatelessComponent {
public:
    XbEmptyState(lumiq::GlyphPtr icon, QString title, QString message,
                 XbEmptyStateOptions options = {})
        : m_icon(std::move(icon)), m_title(std::move(title)), m_message(std::move(message)),
          m_options(std::move(options))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    lumiq::GlyphPtr m_icon;
    QString m_title;
    QString m_message;
    XbEmptyStateOptions m_options;
};

} // namespace xbpanel
