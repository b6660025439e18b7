#pragma once

namespace toolkit {
class BuildContext;
}

namespace lumiq {

class SheetProvider;

// Where a scaffold stands: on a page, or inside a sheet, and which kind.
struct ScaffoldSurface {
    const SheetProvider* provider = nullptr;
    // Inside any sheet but a page.
    bool inSheet = false;
    // Inside a bottom or a form sheet.
    bool inModalSheet = false;
    bool inBottomSheet = false;

    // From the nearest sheet provider, whose dependant the context becomes; all false outside
    // any sheet.
    [[nodiscard]] static ScaffoldSurface of(toolkit::BuildContext& context);
};

} // namespace lumiq
