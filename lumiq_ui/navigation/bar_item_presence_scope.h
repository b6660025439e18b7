#pragma once

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/inherited_component.h"

#include <memory>

namespace lumiq {

// What a bar item tells the pieces inside it: how present it is, how far a glyph swap has come
// and which glyph it swaps from, and whether a dock's filled backdrop may show.
class BarItemPresenceScope final : public toolkit::InheritedComponent {
public:
    struct Values {
        std::shared_ptr<toolkit::AnimationController> presence;
        std::shared_ptr<toolkit::AnimationController> swap;
        // The glyph of the item this one took over from, while the swap runs. A notifier of its
        // own, so that a glyph hears of it wherever the item's subtree has moved since.
        std::shared_ptr<toolkit::ValueNotifier<toolkit::ComponentPtr>> outgoingGlyph;
        std::shared_ptr<toolkit::ValueNotifier<bool>> fillVisible;
    };

    BarItemPresenceScope(Values values, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_values(std::move(values))
    {}

    [[nodiscard]] const Values& values() const { return m_values; }
    // The nearest scope's values, depending on them; none outside a bar item.
    [[nodiscard]] static const Values* maybeOf(toolkit::BuildContext& context)
    {
        const auto* scope = context.dependOnInherited<BarItemPresenceScope>();
        return scope ? &scope->m_values : nullptr;
    }

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        const Values& before = static_cast<const BarItemPresenceScope&>(old).m_values;
        return before.presence != m_values.presence || before.swap != m_values.swap ||
               before.outgoingGlyph != m_values.outgoingGlyph ||
               before.fillVisible != m_values.fillVisible;
    }

private:
    Values m_values;
};

} // namespace lumiq
