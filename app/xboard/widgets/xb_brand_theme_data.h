#pragma once

#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/button_theme.h"
#include "lumiq_ui/hct/brightness.h"
#include "lumiq_ui/inputs/input_decoration_theme.h"
#include "lumiq_ui/theme/theme_data.h"

#include "toolkit/painting/border_side.h"

#include <memory>

namespace xbpanel {

// The look of the panel's cards, which the kit's card has no theme for.
struct XbCardLook {
    toolkit::Color color;
    double radius = 16;
    toolkit::BorderSide side;
};

// Everything the brand theme installs: the kit theme with the brand scheme, the kit's button
// and input themes, the card look and the tokens with the type ramp. Compared by identity, as
// the kit's themes are.
struct XbBrandThemeData {
    toolkit::Color brand;
    std::shared_ptr<const lumiq::ThemeData> theme;
    std::shared_ptr<const lumiq::ButtonThemeData> buttons;
    std::shared_ptr<const lumiq::InputDecorationThemeData> inputs;
    XbTokens tokens;
    XbTypeRamp ramp;
    XbCardLook card;
};

// The brand scheme of `brand` under `brightness`: the fidelity scheme of the seed with the
// panel's surfaces, text and outline colours laid over it and the brand itself as primary.
[[nodiscard]] lumiq::ColorScheme xbBrandScheme(toolkit::Color brand, lumiq::Brightness brightness);

// The brand theme of a colour and brightness. The last few are kept, so that a rebuild hands
// the same objects down and nothing below rebuilds for an equal theme.
[[nodiscard]] std::shared_ptr<const XbBrandThemeData>
xbBrandThemeData(toolkit::Color brand, lumiq::Brightness brightness);

} // namespace xbpanel
