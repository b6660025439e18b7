#pragma once

#include "toolkit/widgets/parent_data_component.h"

namespace toolkit {

enum class KeepAliveWhenAway { No, Yes };

// Asks a lazily built sliver to keep its child (elements, states, render boxes) while the child
// is scrolled away, instead of dropping it and building it afresh when it comes back.
class KeepAlive final : public ParentDataComponent {
public:
    KeepAlive(KeepAliveWhenAway keepAlive, ComponentPtr child, Key key = {})
        : ParentDataComponent(std::move(child), std::move(key)), m_keepAlive(keepAlive)
    {}

    bool applyParentData(RenderBox& box) const override;

private:
    KeepAliveWhenAway m_keepAlive;
};

} // namespace toolkit
