#pragma once

#include "app/xboard/pages/legal/xb_legal_scaffold.h"

#include "toolkit/widgets/stateless_component.h"

namespace xbpanel {

// The terms of use of the panel service, as their page shows them.
[[nodiscard]] const XbLegalText& xbTermsText();

class TermsPage final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext&) const override
    {
        return std::make_shared<XbLegalScaffold>(xbTermsText());
    }
};

} // namespace xbpanel
