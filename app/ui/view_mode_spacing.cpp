/*
 * Maps a window class to a fixed gap that widens from Mobile through Laptop to Desktop.
 */
#include "app/ui/view_mode_spacing.h"

namespace ui {

double viewModeSpacing(models::ViewMode mode)
{
    switch (mode) {
    case models::ViewMode::Mobile:
        return 8;
    case models::ViewMode::Laptop:
        return 12;
    case models::ViewMode::Desktop:
        // Leaves the switch for the last return, which also serves a value outside the cases.
        break;
    }
    return 16;
}

} // namespace ui
