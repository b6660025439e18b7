/*
 * Works out the profile grid's column count and card height, and from such figures the scroll
 * offset that centres a card's row.
 */
#include "app/views/profiles/profiles_grid_layout.h"

#include <algorithm>
#include <cmath>

namespace views::profiles {

int ProfilesGridLayout::columnsFor(double width, double spacing, double halfTextScale)
{
    // n columns hold n - 1 gaps, so one gap is added before dividing: 1000 wide, spacing 16 and
    // scale 1 give 984 / 316, so 3.
    const double columns =
        std::floor((width - 2 * kSideInset + spacing) / (kMinCardWidth * halfTextScale + spacing));
    return std::clamp(int(columns), 1, kMaxColumns);
}

double ProfilesGridLayout::cardHeight(double headlineLineHeight, double footnoteLineHeight)
{
    return headlineLineHeight + 4 + footnoteLineHeight + 20;
}

std::optional<double> ScrollToCard::target() const
{
    const int row = index / std::max(columns, 1);
    const double top = row * (cardHeight + spacing);
    const double low = verticalInsets + top + cardHeight - viewportHeight;
    // Both bounds leave the insets uncovered: past top the card slides under the upper inset,
    // short of low it dips into the lower one.
    if (offset >= low && offset <= top)
        return std::nullopt;
    // The inner max keeps the bounds in order, which std::clamp requires.
    return std::clamp((top + low) / 2, minOffset, std::max(minOffset, maxOffset));
}

} // namespace views::profiles
