#include "app/database/schema/app_schema.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/rules_dao.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>

// Restoring whole lists through the stores against the least SQLite can do: one prepared
// INSERT bound and stepped per row, in one transaction.
namespace {

using namespace database;

constexpr int kRules = 50'000;
constexpr int kProxies = 10'000;

std::unique_ptr<Connection> emptyDatabase()
{
    auto connection = Connection::open(":memory:");
    createSchema(*connection);
    return connection;
}

std::vector<models::Rule> rules()
{
    std::vector<models::Rule> made(kRules);
    for (int i = 0; i < kRules; ++i) {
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

void check(int code, sqlite3* db)
{
    if (code != SQLITE_OK && code != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// One prepared statement, text values bound by reference, inside BEGIN … COMMIT.
template <typename Bind>
void rawInsertLoop(sqlite3* db, const char* sql, int rows, Bind bind)
{
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), db);
    for (int i = 0; i < rows; ++i) {
        bind(statement, i);
        check(sqlite3_step(statement), db);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
}

void BM_PutAllRulesThroughTheStore(benchmark::State& state)
{
    const auto list = rules();
    for (auto _ : state) {
        state.PauseTiming();
        auto connection = emptyDatabase();
        state.ResumeTiming();
        connection->transaction([&](Connection& c) { RulesDao::insertAllRows(c, list, {}); });
    }
    state.SetItemsProcessed(state.iterations() * kRules);
}
BENCHMARK(BM_PutAllRulesThroughTheStore)->Unit(benchmark::kMillisecond);

void BM_PutAllRulesRawPreparedLoop(benchmark::State& state)
{
    const auto list = rules();
    std::vector<std::string> keys(kRules);
    for (int i = 0; i < kRules; ++i)
        keys[i] = "a" + std::to_string(100'000 + i);
    for (auto _ : state) {
        state.PauseTiming();
        auto connection = emptyDatabase();
        state.ResumeTiming();
        rawInsertLoop(connection->handle(),
                      "INSERT INTO rules (id, rule_action, content, rule_target, \"order\") "
                      "VALUES (?, ?, ?, ?, ?)",
                      kRules, [&](sqlite3_stmt* s, int i) {
                          sqlite3_bind_int64(s, 1, list[i].id);
                          sqlite3_bind_text(s, 2, "DOMAIN_SUFFIX", -1, SQLITE_STATIC);
                          sqlite3_bind_text(s, 3, list[i].content->c_str(), -1, SQLITE_STATIC);
                          sqlite3_bind_text(s, 4, "PROXY", -1, SQLITE_STATIC);
                          sqlite3_bind_text(s, 5, keys[i].c_str(), -1, SQLITE_STATIC);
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

void BM_PutAllProxiesRawPreparedLoop(benchmark::State& state)
{
    const auto list = proxies();
    // The definitions as the raw loop stores them, serialised beforehand.
    std::vector<std::string> definitions;
    for (const auto& proxy : list)
        definitions.push_back(toRaw(proxy).definition.dump());
    for (auto _ : state) {
        state.PauseTiming();
        auto connection = emptyDatabase();
        state.ResumeTiming();
        rawInsertLoop(connection->handle(),
                      "INSERT INTO custom_proxies (id, definition) VALUES (?, ?)", kProxies,
                      [&](sqlite3_stmt* s, int i) {
                          sqlite3_bind_int64(s, 1, list[i].id);
                          sqlite3_bind_text(s, 2, definitions[i].c_str(), -1, SQLITE_STATIC);
                      });
    }
    state.SetItemsProcessed(state.iterations() * kProxies);
}
BENCHMARK(BM_PutAllProxiesRawPreparedLoop)->Unit(benchmark::kMillisecond);

// The same loop, serialising each definition as it goes, as any restore from models must.
void BM_PutAllProxiesRawPreparedLoopSerialising(benchmark::State& state)
{
    const auto list = proxies();
    for (auto _ : state) {
        state.PauseTiming();
        auto connection = emptyDatabase();
        state.ResumeTiming();
        std::string definition;
        rawInsertLoop(connection->handle(),
                      "INSERT INTO custom_proxies (id, definition) VALUES (?, ?)", kProxies,
                      [&](sqlite3_stmt* s, int i) {
                          definition = list[i].definition.value.dump();
                          sqlite3_bind_int64(s, 1, list[i].id);
                          sqlite3_bind_text(s, 2, definition.c_str(), -1, SQLITE_STATIC);
                      });
    }
    state.SetItemsProcessed(state.iterations() * kProxies);
}
BENCHMARK(BM_PutAllProxiesRawPreparedLoopSerialising)->Unit(benchmark::kMillisecond);

} // namespace
