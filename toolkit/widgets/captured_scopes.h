#pragma once

#include "toolkit/widgets/inherited_component.h"

#include <memory>
#include <vector>

namespace toolkit {

class BuildContext;

// The scopes above a place, up to an ancestor (usually its navigator), taken so that content
// shown in another route or an overlay reads what it would read where it was declared. Only
// scopes that can copy themselves (InheritedComponent::wrap) are re-applied; the copies hold
// the values of the moment of capture.
class CapturedScopes final {
public:
    // From the context up to, and not including, `until` (the root without one).
    [[nodiscard]] static CapturedScopes capture(BuildContext& context,
                                                const BuildContext* until = nullptr);

    // The child under copies of the captured scopes, the nearest innermost.
    [[nodiscard]] ComponentPtr wrap(ComponentPtr child) const;

private:
    // Nearest first; those that cannot copy themselves are passed over when wrapping.
    std::vector<std::shared_ptr<const InheritedComponent>> m_scopes;
};

} // namespace toolkit
