#pragma once

#include "app/xboard/pages/legal/xb_legal_scaffold.h"

#include "toolkit/widgets/stateless_component.h"

namespace xbpanel {

// The privacy policy of the panel service, as its page shows it.
[[nodiscard]] const XbLegalText& xbPrivacyText();

class PrivacyPage final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext&) const override
    {
        return std::make_shared<XbLegalScaffold>(xbPrivacyText());
    }
};

} // namespace xbpanel
