#pragma once

#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/stateless_component.h"

namespace toolkit {

// Which edges of a safe area keep their child clear of the window's system chrome.
struct SafeEdges {
    bool left = true;
    bool top = true;
    bool right = true;
    bool bottom = true;

    bool operator==(const SafeEdges&) const = default;
};

// Pads its child by the media padding on the chosen edges (at least `minimum` there) and tells
// the child that those edges are clear: the child's media facts carry no padding on them, so a
// second safe area inside pads nothing twice. Edges not chosen keep their padding for the child.
class SafeArea final : public StatelessComponent {
public:
    explicit SafeArea(ComponentPtr child, SafeEdges edges = {}, EdgeInsets minimum = {},
                      Key key = {})
        : StatelessComponent(std::move(key)), m_child(std::move(child)), m_edges(edges),
          m_minimum(minimum)
    {}

    [[nodiscard]] ComponentPtr build(BuildContext& context) const override;

    // The insets a safe area with these edges and minimum gives for the media padding.
    [[nodiscard]] static EdgeInsets insetsFor(const EdgeInsets& padding, SafeEdges edges,
                                              const EdgeInsets& minimum);

private:
    ComponentPtr m_child;
    SafeEdges m_edges;
    EdgeInsets m_minimum;
};

} // namespace toolkit
