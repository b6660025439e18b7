#pragma once

#include <optional>

namespace views::profiles {

// The profile grid's measures: cards of one fixed height in at most three columns of at least
// 300 (grown with half the text scale) across the width less 16 on either side.
struct ProfilesGridLayout {
    static constexpr double kSideInset = 16;
    static constexpr double kMinCardWidth = 300;
    static constexpr int kMaxColumns = 3;

    [[nodiscard]] static int columnsFor(double width, double spacing, double halfTextScale);
    // A headline line over a footnote line, 4 apart, with 20 to spare.
    [[nodiscard]] static double cardHeight(double headlineLineHeight, double footnoteLineHeight);
};

// Where the scroll of the grid must go to show the card at `index`, or none when the card is
// already in view. The row is then brought to the middle, within the scroll's extent.
struct ScrollToCard {
    int index = 0;
    int columns = 1;
    double cardHeight = 0;
    double spacing = 0;
    // The grid's top and bottom insets together.
    double verticalInsets = 0;
    double viewportHeight = 0;
    double offset = 0;
    double minOffset = 0;
    double maxOffset = 0;

    [[nodiscard]] std::optional<double> target() const;
};

} // namespace views::profiles
