#pragma once

#include "lumiq_ui/theme/surface_level.h"

#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

// Tells the subtree at which surface level it sits. A container that stands out from its
// context paints the colour of the raised level and publishes that level to its content, so that
// containers inside step up again:
//
//     const SurfaceLevel level = raisedSurfaceLevelOf(context);
//     ... paint colorIn(level, colorSchemeOf(context)) ...
//     return std::make_shared<SurfaceScope>(level, content);
class SurfaceScope final : public toolkit::StatelessComponent {
public:
    SurfaceScope(SurfaceLevel level, toolkit::ComponentPtr child)
        : m_level(level), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    SurfaceLevel m_level;
    toolkit::ComponentPtr m_child;
};

// The scope a SurfaceScope builds; a control that publishes several scopes in one element (see
// InheritedComponent::alsoPublished) publishes the level as one of these.
class SurfaceLevelScope final : public toolkit::InheritedComponent {
public:
    SurfaceLevelScope(SurfaceLevel level, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_level(level)
    {}

    [[nodiscard]] SurfaceLevel level() const { return m_level; }

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const SurfaceLevelScope&>(old).m_level != m_level;
    }

private:
    SurfaceLevel m_level;
};

// The level of the nearest scope above, whose dependant the context becomes; a page without one.
[[nodiscard]] SurfaceLevel surfaceLevelOf(toolkit::BuildContext& context);
// One step above the context's level; an inset stays an inset.
[[nodiscard]] SurfaceLevel raisedSurfaceLevelOf(toolkit::BuildContext& context);
// The page colour of the context's scheme, which paged sheets and the scaffold paint.
[[nodiscard]] Argb pageSurfaceColorOf(toolkit::BuildContext& context);

} // namespace lumiq
