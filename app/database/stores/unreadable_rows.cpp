/*
 * Logs one warning with the table's name and the reading error; the deleting itself is left to the
 * caller.
 */
#include "app/database/stores/unreadable_rows.h"

#include "app/common/common_print.h"

namespace database::detail {

void reportUnreadableRowDeleted(const std::string& table, const std::exception& error)
{
    common::commonPrint().log("Deleted unreadable " + table +
                                  " row while replacing the list: " + error.what(),
                              models::LogLevel::Warning);
}

} // namespace database::detail
