#pragma once

#include "app/database/schema/table_definition.h"

#include <string>
#include <vector>

namespace database {

class Connection;

// The stored schema version (SQLite's user_version) of the current schema.
constexpr int kSchemaVersion = 23;

// The application database's tables at the current version.
[[nodiscard]] const TableDefinition& profilesTable();
[[nodiscard]] const TableDefinition& scriptsTable();
[[nodiscard]] const TableDefinition& rulesTable();
[[nodiscard]] const TableDefinition& disabledRulesTable();
[[nodiscard]] const TableDefinition& proxyGroupsTable();
[[nodiscard]] const TableDefinition& iconRecordsTable();
[[nodiscard]] const TableDefinition& iconSetsTable();
[[nodiscard]] const TableDefinition& queltProvidersTable();
[[nodiscard]] const TableDefinition& customProxiesTable();
[[nodiscard]] const TableDefinition& proxyDialersTable();
[[nodiscard]] const TableDefinition& ipQualitiesTable();
[[nodiscard]] const TableDefinition& mitmModulesTable();

// Every table in creation order, then every index in creation order.
[[nodiscard]] const std::vector<const TableDefinition*>& schemaTables();
[[nodiscard]] const std::vector<IndexDefinition>& schemaIndexes();
// The index named name; it must be one of the schema's.
[[nodiscard]] const IndexDefinition& schemaIndex(const std::string& name);

// Creates every table (IF NOT EXISTS) and then every index, in order.
void createSchema(Connection& connection);

} // namespace database
