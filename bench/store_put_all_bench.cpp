/*
 * Times bulk inserts into SQLite in two pairs of benchmarks, one pair for rules and one for custom
 * proxies. Both sides of a pair build the same list once, before the loop, and get a new in-memory
 * database in each iteration while the timer is paused. The store side hands the list to the DAO
 * inside a transaction; the raw side takes the connection's handle and binds the columns itself.
 * The raw SQL and its bind order are written out by hand, so a pair stays comparable only while
 * they match what the DAO sends.
 */
#include "app/database/schema/app_schema.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/rules_dao.h"

#include "bench/raw_statement_loop.h"

#include <benchmark/benchmark.h>

// Restoring whole lists through the stores against the least SQLite can do for the same rows:
// the statement the store sends, prepared once on bare SQLite and bound and stepped per row, in
// one transaction.
namespace {

using namespace database;

constexpr int kRules = 50'000;
constexpr int kProxies = 10'000;

// SQLite gives every ":memory:" connection a private database, so no rows carry over between
// iterations and each insert meets empty tables.
std::unique_ptr<Connection> emptyDatabase()
{
    auto connection = Connection::open(":memory:");
    createSchema(*connection);
    return connection;
}

std::vector<models::Rule> rules()
{
    // Sized up front and filled in place; fields not set below keep the model's defaults, and the
    // raw loop binds those too.
    std::vector<models::Rule> made(kRules);
    for (int i = 0; i < kRules; ++i) {
        // Ids run from 1 to 50,000 without repeats, so on an empty table the upsert's conflict
        // branch is not taken.
        made[i].id = i + 1;
        made[i].ruleAction = models::RuleAction::DomainSuffix;
        made[i].content = "host" + std::to_string(i) + ".test";
        made[i].ruleTarget = "PROXY";
    }
    return made;
}

std::vector<models::CustomProxy> proxies()
{
    std::vector<models::CustomProxy> made;
    made.reserve(kProxies);
    for (int i = 0; i < kProxies; ++i)
        made.push_back(
            models::CustomProxy::create({{"name", "P" + std::to_string(i)},
                                         {"type", "ss"},
                                         {"server", "host" + std::to_string(i) + ".test"},
                                         {"port", 8388},
                                         {"cipher", "aes-128-gcm"},
                                         {"password", "secret"}},
                                        i + 1));
    return made;
}

void BM_PutAllRulesThroughTheStore(benchmark::State& state)
{
    const auto list = rules();
    for (auto _ : state) {
        state.PauseTiming();
        // Declared inside the loop body, so the connection is destroyed after the timer resumes;
        // the raw loop does the same, which keeps that cost on both sides.
        auto connection = emptyDatabase();
        state.ResumeTiming();
        connection->transaction([&](Connection& c) { RulesDao::insertAllRows(c, list, {}); });
    }
    // Counts rows, not passes: 10 iterations report 500,000 items, from which the library derives
    // rows per second.
    state.SetItemsProcessed(state.iterations() * kRules);
}
BENCHMARK(BM_PutAllRulesThroughTheStore)->Unit(benchmark::kMillisecond);

// The order keys are made beforehand: making them is the store's own work, not SQLite's.
void BM_PutAllRulesRawPreparedLoop(benchmark::State& state)
{
    const auto list = rules();
    std::vector<std::string> keys(kRules);
    // Adding 100,000 keeps every number at six digits, from a100000 to a149999, so the keys sort
    // as text in row order.
    for (int i = 0; i < kRules; ++i)
        keys[i] = "a" + std::to_string(100'000 + i);
    // One string serves every row because rules() gives them all the same action; with mixed
    // actions it would have to be converted per row.
    const std::string action(records::toWire(models::RuleAction::DomainSuffix));
    for (auto _ : state) {
        state.PauseTiming();
        auto connection = emptyDatabase();
        state.ResumeTiming();
        bench::rawStatementLoop(
            connection->handle(),
            "INSERT INTO rules (id, profile_id, rule_action, content, rule_target, rule_provider, "
            "sub_rule, no_resolve, src, \"order\", unknown_keyword) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET "
            "profile_id = excluded.profile_id, rule_action = excluded.rule_action, "
            "content = excluded.content, rule_target = excluded.rule_target, "
            "rule_provider = excluded.rule_provider, sub_rule = excluded.sub_rule, "
            "no_resolve = excluded.no_resolve, src = excluded.src, \"order\" = excluded.\"order\", "
            "unknown_keyword = excluded.unknown_keyword",
            kRules, [&](sqlite3_stmt* s, int i) {
                const models::Rule& rule = list[i];
                // SQLite numbers parameters from 1 in the order of the question marks, so index 10
                // is the order key and 11 the unknown keyword. A column added in the middle shifts
                // every index after it.
                sqlite3_bind_int64(s, 1, rule.id);
                bench::bindInteger(s, 2, rule.profileId);
                bench::bindText(s, 3, action);
                bench::bindText(s, 4, rule.content);
                bench::bindText(s, 5, rule.ruleTarget);
                bench::bindText(s, 6, rule.ruleProvider);
                bench::bindText(s, 7, rule.subRule);
                sqlite3_bind_int64(s, 8, rule.noResolve);
                sqlite3_bind_int64(s, 9, rule.src);
                bench::bindText(s, 10, keys[i]);
                bench::bindText(s, 11, rule.unknownKeyword);
            });
    }
    state.SetItemsProcessed(state.iterations() * kRules);
}
BENCHMARK(BM_PutAllRulesRawPreparedLoop)->Unit(benchmark::kMillisecond);

void BM_PutAllProxiesThroughTheStore(benchmark::State& state)
{
    const auto list = proxies();
    for (auto _ : state) {
        state.PauseTiming();
        auto connection = emptyDatabase();
        state.ResumeTiming();
        connection->transaction([&](Connection& c) { CustomProxiesDao::insertAllRows(c, list); });
    }
    state.SetItemsProcessed(state.iterations() * kProxies);
}
BENCHMARK(BM_PutAllProxiesThroughTheStore)->Unit(benchmark::kMillisecond);

// Each definition is serialised inside the timer, as any restore from models must, and the
// columns are the store's: the order NULL and no empty options.
void BM_PutAllProxiesRawPreparedLoop(benchmark::State& state)
{
    const auto list = proxies();
    const std::string noEmptyOptions = "[]";
    for (auto _ : state) {
        state.PauseTiming();
        auto connection = emptyDatabase();
        state.ResumeTiming();
        // Lives outside the lambda so that the text still exists when the row is stepped, after
        // the lambda has returned; each row overwrites the one before.
        std::string definition;
        bench::rawStatementLoop(
            connection->handle(),
            "INSERT INTO custom_proxies (id, definition, \"order\", empty_options) "
            "VALUES (?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET definition = excluded.definition, "
            "\"order\" = excluded.\"order\", empty_options = excluded.empty_options",
            kProxies, [&](sqlite3_stmt* s, int i) {
                definition = list[i].definition.value.dump();
                sqlite3_bind_int64(s, 1, list[i].id);
                bench::bindText(s, 2, definition);
                bench::bindText(s, 3, list[i].order);
                bench::bindText(s, 4, noEmptyOptions);
            });
    }
    state.SetItemsProcessed(state.iterations() * kProxies);
}
BENCHMARK(BM_PutAllProxiesRawPreparedLoop)->Unit(benchmark::kMillisecond);

} // namespace
