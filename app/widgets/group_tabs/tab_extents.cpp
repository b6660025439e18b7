/*
 * Works out where each item of a strip stands from the width of its label. A caller first builds a
 * key from the context and the names, can compare it with the key of extents it already holds, and
 * measures again when they differ. Measuring trusts that the key was made from the same names and
 * context, as it takes style, padding and margins from the key but measures the text in the
 * context.
 */
#include "app/widgets/group_tabs/tab_extents.h"

#include "lumiq_ui/controls/button_theme.h"
#include "lumiq_ui/kit/measure_text_width.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/media_scope.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

long long& measured()
{
    static long long kMeasured = 0;
    return kMeasured;
}

} // namespace

toolkit::TextStyle TabExtents::labelStyleOf(toolkit::BuildContext& context)
{
    toolkit::TextStyle style = toolkit::DefaultTextStyle::of(context).style.merge(
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context, true));
    return style;
}

TabExtentsKey TabExtents::keyOf(toolkit::BuildContext& context, const std::vector<QString>& names)
{
    QJsonArray list;
    for (const QString& name : names)
        list.append(name);
    const lumiq::VisualDensity& density = lumiq::Theme::of(context).visualDensity();
    TabExtentsKey key;
    // JSON quotes and escapes the names, so {"a,b"} and {"a", "b"} give different keys where plain
    // joining could not tell them apart.
    key.names = QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
    key.style = labelStyleOf(context);
    key.textScale = toolkit::MediaScope::textScaleOf(context);
    key.boldText = toolkit::MediaScope::boldTextOf(context);
    key.minWidth = lumiq::buttonConstraints(density).minWidth;
    // As a kit card pads its content under the density.
    key.padding =
        lumiq::densityPadding(toolkit::EdgeInsets{kPadding, 0, kPadding, 0}, density).left;
    key.tapMargin = lumiq::tapTargetMarginOf(context);
    return key;
}

TabExtents TabExtents::measure(toolkit::BuildContext& context, TabExtentsKey key,
                               const std::vector<QString>& names)
{
    TabExtents extents;
    double offset = 0;
    for (const QString& name : names) {
        // Rounded up so that a fractional label width never leaves its text short of room.
        const double label = std::ceil(lumiq::measureTextWidth(context, name, key.style));
        ++measured();
        // With a least width of 64, padding 16 and no margin, a label of 20.3 becomes 21 + 32 = 53
        // and is widened to 64; the tap margin is added outside that minimum.
        const double width = std::max(key.minWidth, label + 2 * key.padding) + 2 * key.tapMargin;
        extents.m_widths.push_back(width);
        extents.m_offsets.push_back(offset);
        // After a first item 64 wide the second starts at 72. An empty list of names leaves both
        // vectors empty.
        offset += width + kGap;
    }
    extents.m_key = std::move(key);
    return extents;
}

long long TabExtents::measurements()
{
    return measured();
}

} // namespace widgets
