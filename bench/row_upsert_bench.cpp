#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/schema/app_schema.h"

#include <benchmark/benchmark.h>

using namespace database;

namespace {

constexpr std::int64_t kRules = 50'000;

std::vector<RawRule> rules()
{
    std::vector<RawRule> rows;
    rows.reserve(kRules);
    for (std::int64_t id = 1; id <= kRules; ++id)
        rows.push_back({id, std::nullopt, "DOMAIN_SUFFIX", "host" + std::to_string(id) + ".test",
                        "PROXY", std::nullopt, std::nullopt, false, false,
                        std::string("a").append(std::to_string(id))});
    return rows;
}

std::unique_ptr<Connection> emptyDatabase()
{
    auto connection = Connection::open(":memory:");
    createSchema(*connection);
    return connection;
}

// 50,000 rules as companions, upserted in one transaction.
void BM_UpsertRulesThroughRowOperations(benchmark::State& state)
{
    const std::vector<RawRule> rows = rules();
    for (auto _ : state) {
        state.PauseTiming();
        auto connection = emptyDatabase();
        state.ResumeTiming();
        std::vector<Companion> companions;
        companions.reserve(rows.size());
        for (const RawRule& row : rows)
            companions.push_back(Companion::of(row));
        upsertRows(*connection, companions);
    }
}
BENCHMARK(BM_UpsertRulesThroughRowOperations)->Unit(benchmark::kMillisecond);

// The same rows through one prepared INSERT with bound values, in one transaction.
void BM_InsertRulesWithOnePreparedStatement(benchmark::State& state)
{
    const std::vector<RawRule> rows = rules();
    for (auto _ : state) {
        state.PauseTiming();
        auto connection = emptyDatabase();
        state.ResumeTiming();
        connection->transaction([&](Connection& c) {
            for (const RawRule& row : rows)
                c.execute("INSERT INTO rules (id, rule_action, content, rule_target, \"order\") "
                          "VALUES (?, ?, ?, ?, ?)",
                          {row.id, row.ruleAction, *row.content, *row.ruleTarget, *row.order});
        });
    }
}
BENCHMARK(BM_InsertRulesWithOnePreparedStatement)->Unit(benchmark::kMillisecond);

// The upsert the row operations send, written out by hand: what SQLite itself costs.
void BM_UpsertRulesWithOnePreparedStatement(benchmark::State& state)
{
    const std::vector<RawRule> rows = rules();
    const std::string upsert =
        "INSERT INTO rules (id, profile_id, rule_action, content, rule_target, rule_provider, "
        "sub_rule, no_resolve, src, \"order\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT "
        "(id) DO UPDATE SET profile_id = excluded.profile_id, rule_action = "
        "excluded.rule_action, content = excluded.content, rule_target = excluded.rule_target, "
        "rule_provider = excluded.rule_provider, sub_rule = excluded.sub_rule, no_resolve = "
        "excluded.no_resolve, src = excluded.src, \"order\" = excluded.\"order\"";
    for (auto _ : state) {
        state.PauseTiming();
        auto connection = emptyDatabase();
        state.ResumeTiming();
        connection->transaction([&](Connection& c) {
            for (const RawRule& row : rows)
                c.execute(upsert, {row.id, nullptr, row.ruleAction, *row.content, *row.ruleTarget,
                                   nullptr, nullptr, std::int64_t(0), std::int64_t(0), *row.order});
        });
    }
}
BENCHMARK(BM_UpsertRulesWithOnePreparedStatement)->Unit(benchmark::kMillisecond);

} // namespace
