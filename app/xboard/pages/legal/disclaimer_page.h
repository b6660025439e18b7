#pragma once

#include "app/xboard/pages/legal/xb_legal_scaffold.h"

#include "toolkit/widgets/stateless_component.h"

namespace xbpanel {

// The disclaimer of the panel application, as its page shows it.
[[nodiscard]] const XbLegalText& xbDisclaimerText();

class DisclaimerPage final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext&) const override
    {
        return std::make_shared<XbLegalScaffold>(xbDisclaimerText());
    }
};

} // namespace xbpanel
