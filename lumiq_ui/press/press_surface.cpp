/*
 * Lends a component's state to a PressSurfaceCore, which keeps presses, focus and transitions
 * across rebuilds and makes the surface that build returns.
 */
#include "lumiq_ui/press/press_surface.h"

#include "lumiq_ui/press/press_surface_core.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/direction_scope.h"

namespace lumiq {
namespace {

class PressSurfaceState final : public toolkit::StateOf<PressSurface> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        return m_core.build(context, {Theme::of(context), toolkit::DirectionScope::of(context)},
                            component().options(), component().child());
    }

protected:
    void initState() override { m_core.init(component().options()); }
    void didChangeDependencies() override { m_core.didChangeDependencies(); }
    void didUpdateComponent(const toolkit::Component& oldComponent) override
    {
        // The core holds a pointer to its options, so this moves it to the new component's; the
        // old controller lets it notice a swap and tell the new one about press and focus.
        m_core.update(component().options(),
                      static_cast<const PressSurface&>(oldComponent).options().statesController);
    }
    void dispose() override { m_core.dispose(); }

private:
    // Construction only stores the reference; the context is first asked for later.
    PressSurfaceCore m_core{*this};
};

} // namespace

std::unique_ptr<toolkit::State> PressSurface::createState() const
{
    return std::make_unique<PressSurfaceState>();
}

} // namespace lumiq
