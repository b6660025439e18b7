#pragma once

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/tonal/tonal_button_size.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace lumiq {

// One labelled tonal button, with an optional glyph before the label, on a pill of the raised
// surface colour that swells elastically while pressed. Without onPressed it is disabled.
class TonalButton final : public toolkit::StatelessComponent {
public:
    TonalButton(TonalButtonSize size, GlyphPtr glyph, QString label,
                std::function<void()> onPressed = {})
        : m_size(size), m_glyph(std::move(glyph)), m_label(std::move(label)),
          m_onPressed(std::move(onPressed))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    TonalButtonSize m_size;
    GlyphPtr m_glyph;
    QString m_label;
    std::function<void()> m_onPressed;
};

} // namespace lumiq
