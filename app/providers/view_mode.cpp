#include "app/providers/view_mode.h"

namespace providers {

models::ViewMode viewModeOf(double width)
{
    if (width <= 600)
        return models::ViewMode::Mobile;
    if (width <= 840)
        return models::ViewMode::Laptop;
    return models::ViewMode::Desktop;
}

} // namespace providers
