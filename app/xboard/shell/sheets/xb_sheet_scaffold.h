#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <optional>
#include <vector>

namespace xbpanel {

// The frame of the panel's account sheets, in a vertical scroll view lifted above the
// on-screen keyboard: the title, an optional subtitle, the error box when there is an error,
// the fields and buttons stretched to the full width, and an optional footer below them.
class XbSheetScaffold final : public toolkit::StatelessComponent {
public:
    XbSheetScaffold(QString title, std::vector<toolkit::ComponentPtr> children,
                    std::optional<QString> subtitle = std::nullopt,
                    std::optional<QString> error = std::nullopt, toolkit::ComponentPtr footer = {})
        : m_title(std::move(title)), m_children(std::move(children)),
          m_subtitle(std::move(subtitle)), m_error(std::move(error)), m_footer(std::move(footer))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_title;
    std::vector<toolkit::ComponentPtr> m_children;
    std::optional<QString> m_subtitle;
    std::optional<QString> m_error;
    toolkit::ComponentPtr m_footer;
};

// The sheet's error box on its own: the error-container colour, the error icon and the text.
[[nodiscard]] toolkit::ComponentPtr xbSheetErrorBox(toolkit::BuildContext& context,
                                                    const QString& error);

} // namespace xbpanel
