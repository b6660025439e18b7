#include "app/database/stores/rule_keyword_column.h"

#include "app/database/sql/connection.h"

namespace database {

void addRuleKeywordColumn(Connection& connection)
{
    const SqlRows columns =
        connection.query("SELECT 1 FROM pragma_table_info('rules') WHERE name = 'unknown_keyword'");
    if (columns.empty())
        connection.execute("ALTER TABLE rules ADD COLUMN unknown_keyword TEXT");
}

} // namespace database
