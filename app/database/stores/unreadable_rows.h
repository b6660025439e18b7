#pragma once

#include "app/database/rows/filter.h"
#include "app/database/sql/connection.h"
#include "app/models/record/damage_log.h"

#include <exception>
#include <string>

namespace database {

namespace detail {
void reportUnreadableRowDeleted(const std::string& table, const std::exception& error);
} // namespace detail

// Lists skip rows they cannot read, so a replace of a whole list would delete rows nobody has
// seen: each such row among those filter matches is logged before it goes. read throws for an
// unreadable row.
template <typename Read>
void reportUnreadableRowsDeleted(Connection& connection, const std::string& table,
                                 const Filter& filter, const Read& read)
{
    const SqlRows rows =
        connection.query("SELECT * FROM " + table + filter.whereClause(), filter.params);
    for (const SqlRow& row : rows) {
        try {
            // Repairs of a readable row are reported when the row is read, not here.
            records::runQuietly([&] { read(row); });
        } catch (const std::exception& error) {
            detail::reportUnreadableRowDeleted(table, error);
        }
    }
}

} // namespace database
