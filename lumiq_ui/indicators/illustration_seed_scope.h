#pragma once

#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/inherited_component.h"

#include <cstdint>
#include <optional>

namespace lumiq {

// Fixes the look of every EmptyIllustration below that sets no seed of its own, for pictures
// that must come out the same on every run (the gallery's) while the page they show picks no
// seed itself.
class IllustrationSeedScope final : public toolkit::InheritedComponent {
public:
    IllustrationSeedScope(std::uint32_t seed, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_seed(seed)
    {}

    // Read once, as an illustration picks its look: a later change of seed leaves it as it is.
    [[nodiscard]] static std::optional<std::uint32_t>
    maybeSeedOf(const toolkit::BuildContext& context)
    {
        const auto* scope = context.findInherited<IllustrationSeedScope>();
        return scope ? std::optional(scope->m_seed) : std::nullopt;
    }

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent&) const override
    {
        return false;
    }

private:
    std::uint32_t m_seed;
};

} // namespace lumiq
