#pragma once

#include "toolkit/widgets/focus_node.h"

namespace lumiq {

// A focus node that Tab and the arrows always pass by; a click can still focus it.
class SkipTraversalFocusNode final : public toolkit::FocusNode {
public:
    explicit SkipTraversalFocusNode(std::string debugLabel = {}) : FocusNode(std::move(debugLabel))
    {
        setSkipTraversal(true);
    }
};

} // namespace lumiq
