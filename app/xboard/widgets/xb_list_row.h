#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <optional>

namespace xbpanel {

struct XbListRowOptions {
    std::optional<QString> subtitle = {};
    // Wins over the trailing text and the chevron.
    toolkit::ComponentPtr trailing = {};
    // Wins over the chevron.
    std::optional<QString> trailingText = {};
    // None leaves the row inert.
    std::function<void()> onTap = {};
    // In the scheme's error colour.
    bool destructive = false;
    bool showChevron = false;
    // Taller, with a larger badge and title.
    bool spacious = false;
};

// A row of a list card: an icon badge, a title with an optional subtitle, and one trailing part.
class XbListRow final : public toolkit::StatelessComponent {
public:
    XbListRow(lumiq::GlyphPtr icon, QString title, XbListRowOptions options = {})
        : m_icon(std::move(icon)), m_title(std::move(title)), m_options(std::move(options))
    {}

    [[nodiscard]] const XbListRowOptions& options() const { return m_options; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    lumiq::GlyphPtr m_icon;
    QString m_title;
    XbListRowOptions m_options;
};

} // namespace xbpanel
