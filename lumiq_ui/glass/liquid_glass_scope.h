#pragma once

#include "lumiq_ui/glass/liquid_glass_quality.h"

#include "toolkit/widgets/inherited_component.h"

#include <optional>

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// Whether glass is on below it, and at what quality. Kit components build glass only where it is
// on and paint plain surfaces elsewhere; without a scope glass is off.
class LiquidGlassScope final : public toolkit::InheritedComponent {
public:
    LiquidGlassScope(bool enabled, std::optional<LiquidGlassQuality> quality,
                     toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_enabled(enabled), m_quality(quality)
    {}

    [[nodiscard]] bool enabled() const { return m_enabled; }
    [[nodiscard]] std::optional<LiquidGlassQuality> quality() const { return m_quality; }

    [[nodiscard]] static const LiquidGlassScope* maybeOf(toolkit::BuildContext& context);
    // False without a scope.
    [[nodiscard]] static bool isEnabledOf(toolkit::BuildContext& context);
    // Ultra without a scope or without a quality in it.
    [[nodiscard]] static LiquidGlassQuality qualityOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        const auto& before = static_cast<const LiquidGlassScope&>(old);
        return before.m_enabled != m_enabled || before.m_quality != m_quality;
    }

private:
    bool m_enabled;
    std::optional<LiquidGlassQuality> m_quality;
};

} // namespace lumiq
