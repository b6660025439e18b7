#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace lumiq {

// The window's content under a custom header: the content fills the window below a strip of
// the header's height, and the header lies over the top edge. Both sit in an overlay of their
// own, so that popups opened from the header find one.
class WindowHeaderLayout final : public toolkit::StatefulComponent {
public:
    WindowHeaderLayout(toolkit::ComponentPtr header, toolkit::ComponentPtr child,
                       toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_header(std::move(header)), m_child(std::move(child))
    {}

    [[nodiscard]] const toolkit::ComponentPtr& header() const { return m_header; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // The strip kept free for the header.
    static constexpr double kHeaderExtent = 32.0;

private:
    toolkit::ComponentPtr m_header;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
