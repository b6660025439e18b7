#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace xbpanel {

// A card of the wide arrangement's right column: a header of a small icon, the title and, when
// given, a help button at the end, over its content.
class HomeInfoCard final : public toolkit::StatelessComponent {
public:
    HomeInfoCard(lumiq::GlyphPtr icon, QString title, toolkit::ComponentPtr child,
                 std::function<void()> onHelp = {})
        : m_icon(std::move(icon)), m_title(std::move(title)), m_child(std::move(child)),
          m_onHelp(std::move(onHelp))
    {}

    [[nodiscard]] const QString& title() const { return m_title; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    lumiq::GlyphPtr m_icon;
    QString m_title;
    toolkit::ComponentPtr m_child;
    std::function<void()> m_onHelp;
};

} // namespace xbpanel
