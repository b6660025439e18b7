#pragma once

#include "toolkit/widgets/inherited_component.h"

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// Marks glass panes that must not see each other as backdrop (the buttons of one bar): panes
// whose groups carry the same tag object are captured side by side, never one over another.
// Its tag is read once per paint, so it never notifies.
class LiquidGlassGroup final : public toolkit::InheritedComponent {
public:
    LiquidGlassGroup(const void* tag, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_tag(tag)
    {}
    // A group with the kit's one shared tag.
    explicit LiquidGlassGroup(toolkit::ComponentPtr child);

    // The nearest group's tag, without depending on it; null without a group.
    [[nodiscard]] static const void* tagOf(const toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent&) const override
    {
        return false;
    }

private:
    const void* m_tag;
};

} // namespace lumiq
