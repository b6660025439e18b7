#pragma once

#include "app/features/connection/tracker_info_columns.h"
#include "app/widgets/records/record_table_layout.h"

#include "toolkit/painting/edge_insets.h"

namespace toolkit {
class BuildContext;
}

namespace features::connection {

// The feed's column sets for any table width, titled and measured as the context shows them.
[[nodiscard]] widgets::RecordTableLayout<models::TrackerInfo>::Columns
feedColumns(toolkit::BuildContext& context, Feed feed);

// Room above for the bar and below for the bottom edge, 16 more below the last row.
[[nodiscard]] toolkit::EdgeInsets feedPadding(toolkit::BuildContext& context);

} // namespace features::connection
