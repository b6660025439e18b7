#pragma once

#include "lumiq_ui/lists/table_columns.h"

namespace widgets {

// How one column of a record table is laid out: the kit's table column.
using TableColumn = lumiq::TableColumn;

} // namespace widgets
