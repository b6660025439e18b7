#include "lumiq_ui/press/elevated_surface_theme.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/inherited_component.h"

namespace lumiq {
namespace {

class ElevatedSurfaceScope final : public toolkit::InheritedComponent {
public:
    using InheritedComponent::InheritedComponent;

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent&) const override
    {
        return false;
    }
};

} // namespace

toolkit::ComponentPtr ElevatedSurfaceTheme::build(toolkit::BuildContext& context) const
{
    return std::make_shared<ElevatedSurfaceScope>(
        std::make_shared<Theme>(Theme::of(context).elevated(), m_child));
}

bool ElevatedSurfaceTheme::isElevated(toolkit::BuildContext& context)
{
    return context.findInherited<ElevatedSurfaceScope>() != nullptr;
}

} // namespace lumiq
