#pragma once

#include "toolkit/widgets/inherited_component.h"

#include <chrono>
#include <functional>
#include <optional>

namespace toolkit {

class BuildContext;
class RenderObject;
class ScrollPosition;

// What a press inside a scrollable needs to know of it: whether it could scroll now, that is
// whether its extents are known and its physics take offsets from the user. Scrollables
// implement it and publish themselves with a ScrollableScope.
class EnclosingScrollable {
public:
    virtual ~EnclosingScrollable() = default;
    [[nodiscard]] virtual bool hasContentDimensions() const = 0;
    [[nodiscard]] virtual bool acceptsUserOffset() const = 0;
    [[nodiscard]] bool canScroll() const { return hasContentDimensions() && acceptsUserOffset(); }
    // Whether it is moving now (dragged, flung, animated).
    [[nodiscard]] virtual bool isScrolling() const { return false; }
    // The position it moves and the render node it shows in, for code that scrolls it from
    // outside; none where it keeps no position of its own.
    [[nodiscard]] virtual ScrollPosition* scrollPosition() { return nullptr; }
    [[nodiscard]] virtual RenderObject* scrollableRenderObject() const { return nullptr; }

    // Visits the scrollables around the context, innermost first, until the visitor says stop.
    static void visitEnclosing(BuildContext& context,
                               const std::function<bool(EnclosingScrollable&)>& visitor);
    // The delay a press there should wait before showing: `delay` when any of them can scroll
    // (the press may be the start of a scroll), none otherwise.
    [[nodiscard]] static std::optional<std::chrono::milliseconds>
    pressDelay(BuildContext& context, std::chrono::milliseconds delay);
    // Whether any of the scrollables around the context is moving.
    [[nodiscard]] static bool anyScrolling(BuildContext& context);
};

class ScrollableScope final : public InheritedComponent {
public:
    ScrollableScope(EnclosingScrollable* scrollable, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_scrollable(scrollable)
    {}
    [[nodiscard]] EnclosingScrollable* scrollable() const { return m_scrollable; }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const ScrollableScope&>(old).m_scrollable != m_scrollable;
    }

private:
    EnclosingScrollable* m_scrollable;
};

} // namespace toolkit
