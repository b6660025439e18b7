#pragma once

#include "toolkit/painting/alignment.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

namespace lumiq {

// The value a popup row shows (the chosen option of a menu button): a change cross-fades the
// old text into the new one while the row's width follows the text smoothly, so that quick
// changes never make the row jump. `alignment` is directional: x −1 is the start, 1 the end.
class PopupValueText final : public toolkit::StatelessComponent {
public:
    explicit PopupValueText(QString text,
                            toolkit::Alignment alignment = toolkit::Alignment::centerRight)
        : m_text(std::move(text)), m_alignment(alignment)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_text;
    toolkit::Alignment m_alignment;
};

} // namespace lumiq
