#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

// The kit's horizontal rule: 17 high, a hairline-coloured line through its middle.
class Divider final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

} // namespace lumiq
