#pragma once

#include "toolkit/painting/text_style.h"

#include <QString>

#include <vector>

namespace toolkit {
class BuildContext;
}

namespace widgets {

// What the group strip's item widths depend on: the names in order and how their labels are
// drawn. Equal keys measure equal widths.
struct TabExtentsKey {
    // The names as a JSON array.
    QString names;
    toolkit::TextStyle style;
    double textScale = 1;
    bool boldText = false;
    double minWidth = 0;
    double padding = 0;
    // What a kit card keeps clear around itself where the theme pads tap targets.
    double tapMargin = 0;

    bool operator==(const TabExtentsKey&) const = default;
};

// The widths and offsets of the group strip's items, measured from their labels so that the
// strip can centre any item and lay out only those in view. Items stand `kGap` apart.
class TabExtents final {
public:
    static constexpr double kGap = 8;
    // A label's side padding before the visual density adjusts it.
    static constexpr double kPadding = 16;

    // The key for the names at the context: the label style, padding 16 a side and a least
    // width of 64, both adjusted by the theme's visual density as a kit card adjusts them.
    [[nodiscard]] static TabExtentsKey keyOf(toolkit::BuildContext& context,
                                             const std::vector<QString>& names);
    // The labels' style: the kit's emphasized subheadline over the ambient style.
    [[nodiscard]] static toolkit::TextStyle labelStyleOf(toolkit::BuildContext& context);
    [[nodiscard]] static TabExtents measure(toolkit::BuildContext& context, TabExtentsKey key,
                                            const std::vector<QString>& names);
    // Labels laid out to be measured, over the process's life.
    [[nodiscard]] static long long measurements();

    [[nodiscard]] const TabExtentsKey& key() const { return m_key; }
    [[nodiscard]] const std::vector<double>& widths() const { return m_widths; }
    [[nodiscard]] const std::vector<double>& offsets() const { return m_offsets; }

private:
    TabExtentsKey m_key;
    std::vector<double> m_widths;
    std::vector<double> m_offsets;
};

} // namespace widgets
