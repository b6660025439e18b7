#pragma once

namespace database {

class Connection;

// A rule whose keyword this program does not know keeps the keyword in rules.unknown_keyword, a
// nullable TEXT column added after the tables of schema version 23. Adds the column when the
// file lacks it; safe to run on every open, inside or outside the opener's transaction.
void addRuleKeywordColumn(Connection& connection);

} // namespace database
