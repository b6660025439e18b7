#pragma once

#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/scrollable.h"
#include "toolkit/widgets/stateless_component.h"

namespace toolkit {

// One child that scrolls when it is longer than the room it gets: a form or a dialog's body.
// It is as big as its child allows and reports the child's intrinsic sizes, so short content
// takes only the room it needs.
class SingleChildScrollView final : public StatelessComponent {
public:
    SingleChildScrollView(ScrollableOptions options, ComponentPtr child, EdgeInsets padding = {},
                          Key key = {})
        : StatelessComponent(std::move(key)), m_options(std::move(options)),
          m_child(std::move(child)), m_padding(padding)
    {}
    [[nodiscard]] ComponentPtr build(BuildContext& context) const override;

private:
    ScrollableOptions m_options;
    ComponentPtr m_child;
    EdgeInsets m_padding;
};

} // namespace toolkit
