/*
 * Measures menu labels through a process-wide cache keyed by text, then searched by style, text
 * scale and boldness.
 */
#include "lumiq_ui/popup/menu_label_widths.h"

#include "lumiq_ui/kit/measure_text_width.h"

#include "toolkit/widgets/media_scope.h"

#include <unordered_map>
#include <vector>

namespace lumiq {

namespace {

constexpr std::size_t kMostWidths = 1024;

struct MeasuredWidth {
    toolkit::TextStyle style;
    double scale;
    bool bold;
    double width;
};

struct WidthCache {
    std::unordered_map<QString, std::vector<MeasuredWidth>> byLabel;
    std::size_t count = 0;
    long long measurements = 0;
};

WidthCache& cache()
{
    static WidthCache kCache;
    return kCache;
}

} // namespace

double MenuLabelWidths::widthOf(toolkit::BuildContext& context, const QString& label,
                                const toolkit::TextStyle& style)
{
    WidthCache& widths = cache();
    // The cache is emptied whole, and before a reference into the map is taken below, which
    // clearing would leave dangling. At 1024 stored widths the next call clears first, even if its
    // label was among them.
    if (widths.count >= kMostWidths) {
        widths.byLabel.clear();
        widths.count = 0;
    }
    const double scale = toolkit::MediaScope::textScaleOf(context);
    const bool bold = toolkit::MediaScope::boldTextOf(context);
    std::vector<MeasuredWidth>& measured = widths.byLabel[label];
    for (const MeasuredWidth& entry : measured) {
        if (entry.scale == scale && entry.bold == bold && entry.style == style)
            return entry.width;
    }
    const double width = measureTextWidth(context, label, style);
    measured.push_back({style, scale, bold, width});
    ++widths.count;
    // Unlike count, this is not reset when the cache is emptied, so it keeps growing with each
    // miss.
    ++widths.measurements;
    return width;
}

long long MenuLabelWidths::measurements()
{
    return cache().measurements;
}

} // namespace lumiq
