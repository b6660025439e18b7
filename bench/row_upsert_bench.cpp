/*
 * Compares three ways of writing the same 50,000 rules into a fresh in-memory database: the row
 * operations, a bare prepared INSERT, and that INSERT with a conflict clause. Each bench builds
 * its rules once before the loop and creates an empty database per iteration with the clock
 * stopped. The two bare variants share one SQL prefix and one binding function, so only the clause
 * sets them apart.
 */
#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/schema/app_schema.h"
#include "bench/raw_statement_loop.h"

#include <benchmark/benchmark.h>

using namespace database;

namespace {

constexpr std::int64_t kRules = 50'000;

// Ids run from 1 to 50,000 without repeats, so in an empty table no row meets a conflict. Rule 7,
// for example, has the content "host7.test" and the order "a7".
std::vector<models::Rule> rules()
{
    std::vector<models::Rule> rows;
    rows.reserve(kRules);
    for (std::int64_t id = 1; id <= kRules; ++id)
        rows.push_back({id, std::nullopt, models::RuleAction::DomainSuffix,
                        "host" + std::to_string(id) + ".test", "PROXY", std::nullopt, std::nullopt,
                        false, false, std::string("a").append(std::to_string(id)), std::nullopt});
    return rows;
}

// Every call gives a separate database, so no iteration finds the rows of the one before.
std::unique_ptr<Connection> emptyDatabase()
{
    auto connection = Connection::open(":memory:");
    createSchema(*connection);
    return connection;
}

// 50,000 rules as companions, upserted in one transaction.
void BM_UpsertRulesThroughRowOperations(benchmark::State& state)
{
    const std::vector<models::Rule> rows = rules();
    for (auto _ : state) {
        state.PauseTiming();
        auto connection = emptyDatabase();
        state.ResumeTiming();
        // Turning the rules into companions is timed too, as part of the cost of this route; the
        // bare variants bind straight from the rules.
        std::vector<Companion> companions;
        companions.reserve(rows.size());
        for (const models::Rule& row : rows)
            companions.push_back(Companion::of(row));
        upsertRows(*connection, companions);
    }
}
BENCHMARK(BM_UpsertRulesThroughRowOperations)->Unit(benchmark::kMillisecond);

// Every column of a rule in the order of the row's fields.
void bindRule(sqlite3_stmt* statement, const models::Rule& row)
{
    // SQLite counts parameters from 1. The numbers here follow the column list of kInsertRule, so
    // a change to one needs the same change in the other.
    sqlite3_bind_int64(statement, 1, row.id);
    bench::bindInteger(statement, 2, row.profileId);
    const std::string_view action = records::toWire(row.ruleAction);
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must stay valid
    // until the statement has run. The length is passed because a string_view need not end in a
    // null character.
    sqlite3_bind_text(statement, 3, action.data(), static_cast<int>(action.size()), SQLITE_STATIC);
    bench::bindText(statement, 4, row.content);
    bench::bindText(statement, 5, row.ruleTarget);
    bench::bindText(statement, 6, row.ruleProvider);
    bench::bindText(statement, 7, row.subRule);
    sqlite3_bind_int64(statement, 8, row.noResolve);
    sqlite3_bind_int64(statement, 9, row.src);
    bench::bindText(statement, 10, row.order);
    bench::bindText(statement, 11, row.unknownKeyword);
}

// Eleven columns and eleven placeholders. The quotes around order are needed because it is an SQL
// keyword.
constexpr const char* kInsertRule =
    "INSERT INTO rules (id, profile_id, rule_action, content, rule_target, rule_provider, "
    "sub_rule, no_resolve, src, \"order\", unknown_keyword) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?)";

// The same rows and columns through one bare prepared INSERT, in one transaction: what the
// conflict clause costs is the difference to the upsert below.
void BM_InsertRulesWithOnePreparedStatement(benchmark::State& state)
{
    const std::vector<models::Rule> rows = rules();
    for (auto _ : state) {
        state.PauseTiming();
        auto connection = emptyDatabase();
        state.ResumeTiming();
        // The index is zero-based, so i = 0 binds the rule with id 1.
        bench::rawStatementLoop(connection->handle(), kInsertRule, static_cast<int>(rows.size()),
                                [&](sqlite3_stmt* s, int i) { bindRule(s, rows[i]); });
    }
}
BENCHMARK(BM_InsertRulesWithOnePreparedStatement)->Unit(benchmark::kMillisecond);

// The upsert the row operations send, written out by hand on bare SQLite: what SQLite itself
// costs.
void BM_UpsertRulesWithOnePreparedStatement(benchmark::State& state)
{
    const std::vector<models::Rule> rows = rules();
    // The added clause begins with a space to part it from the INSERT and brings no placeholders,
    // so bindRule() fits both statements. It sets every column but id, the conflict key;
    // "excluded" names the row that was to be inserted.
    const std::string upsert =
        std::string(kInsertRule) +
        " ON CONFLICT (id) DO UPDATE SET profile_id = excluded.profile_id, rule_action = "
        "excluded.rule_action, content = excluded.content, rule_target = excluded.rule_target, "
        "rule_provider = excluded.rule_provider, sub_rule = excluded.sub_rule, no_resolve = "
        "excluded.no_resolve, src = excluded.src, \"order\" = excluded.\"order\", "
        "unknown_keyword = excluded.unknown_keyword";
    for (auto _ : state) {
        state.PauseTiming();
        auto connection = emptyDatabase();
        state.ResumeTiming();
        bench::rawStatementLoop(connection->handle(), upsert.c_str(), static_cast<int>(rows.size()),
                                [&](sqlite3_stmt* s, int i) { bindRule(s, rows[i]); });
    }
}
BENCHMARK(BM_UpsertRulesWithOnePreparedStatement)->Unit(benchmark::kMillisecond);

} // namespace
