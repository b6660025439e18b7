#include "lumiq_ui/chrome/scaffold_surface.h"

#include "lumiq_ui/kit/sheet_provider.h"

namespace lumiq {

ScaffoldSurface ScaffoldSurface::of(toolkit::BuildContext& context)
{
    ScaffoldSurface surface;
    surface.provider = SheetProvider::maybeOf(context);
    if (!surface.provider)
        return surface;
    const SheetType type = surface.provider->type();
    surface.inSheet = type != SheetType::Page;
    surface.inModalSheet = type == SheetType::BottomSheet || type == SheetType::FormSheet;
    surface.inBottomSheet = type == SheetType::BottomSheet;
    return surface;
}

} // namespace lumiq
