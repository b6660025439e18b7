#pragma once

#include <cstdint>

namespace database {

class Connection;

// Brings a file of schema version from (1 to 22) to the current schema. Runs inside the
// caller's transaction with foreign keys off; the caller stamps the version.
void upgradeSchema(Connection& connection, std::int64_t from);

namespace upgrade {
// The larger steps, each in its own file.
void splitRuleLines(Connection& connection);
void keyRuleMappings(Connection& connection);
void mergeRuleMappings(Connection& connection);
void foldGroupOptions(Connection& connection);
} // namespace upgrade

} // namespace database
