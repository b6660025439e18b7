#include "app/database/schema/app_schema.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/custom_profile_import_write.h"
#include "app/database/stores/profiles.h"
#include "app/database/stores/profiles_dao.h"

#include "bench/core_application.h"
#include "bench/raw_statement_loop.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

// Storing an imported configuration of 10,000 proxies, 500 groups and 50,000 rules into an
// empty custom profile: the store's one transaction with the read-back the holders show,
// against the least SQLite can do for the same rows, one prepared insert per table stepped per
// row inside one transaction, then the same rows read back.
namespace {

using namespace database;

constexpr std::int64_t kProfile = 1;
constexpr int kProxies = 10'000;
constexpr int kGroups = 500;
constexpr int kRules = 50'000;

// Sleeps between events rather than polling: a polling main thread takes a core from the
// worker that does the import, and the wall time then measures the scheduler.
template <typename Done>
void waitUntil(Done done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// What the import's reading yields for such a file, ids given.
CustomProfileImportRows importRows()
{
    CustomProfileImportRows rows;
    for (int i = 0; i < kProxies; ++i)
        rows.proxies.push_back(
            models::CustomProxy::create({{"name", "HK " + std::to_string(i)},
                                         {"type", "trojan"},
                                         {"server", "hk" + std::to_string(i) + ".example"},
                                         {"port", 443},
                                         {"password", "p" + std::to_string(i)}},
                                        1'000'000 + i));
    for (int g = 0; g < kGroups; ++g) {
        models::ProxyGroup group;
        group.id = 2'000'000 + g;
        group.name = "G" + std::to_string(g);
        group.type = models::GroupType::URLTest;
        group.proxies.emplace();
        for (int m = 0; m < 20; ++m)
            group.proxies->push_back("HK " + std::to_string((g * 20 + m) % kProxies));
        group.url = "https://cp.example/204";
        rows.groups.push_back(std::move(group));
    }
    for (int i = 0; i < kRules; ++i)
        rows.rules.push_back(models::Rule::parse("DOMAIN-SUFFIX,site" + std::to_string(i) +
                                                     ".example,G" + std::to_string(i % kGroups),
                                                 3'000'000 + i));
    rows.dialers.set("HK 0", "G1");
    return rows;
}

std::unique_ptr<Connection> emptyCustomProfile()
{
    auto connection = Connection::open(":memory:");
    connection->execute("PRAGMA foreign_keys = ON");
    createSchema(*connection);
    models::Profile profile = models::Profile::create(kProfile, "custom");
    profile.type = models::ProfileType::Custom;
    ProfilesDao::upsert(*connection, profile);
    return connection;
}

// One database worker for the whole run, as the program has: its memory stays warm. Each round
// starts from a fresh database, as the raw loop does, so that neither side writes into pages
// the other finds free; the lists read back stay alive until the timer has stopped, as the
// holders keep them.
void BM_ImportThroughTheStore(benchmark::State& state)
{
    coreApplication();
    const CustomProfileImportRows rows = importRows();
    Executor executor([] { return emptyCustomProfile(); });
    Profiles profiles(executor);
    waitUntil([&] { return profiles.state().value() != nullptr; });
    StoredCustomImport back;
    for (auto _ : state) {
        state.PauseTiming();
        back = {};
        bool reopened = false;
        auto reopening = [&]() -> QCoro::Task<void> {
            co_await executor.close();
            co_await executor.run([](Connection&) {});
            reopened = true;
        };
        auto reopen = reopening();
        waitUntil([&] { return reopened; });
        CustomProfileImportRows given = rows;
        bool done = false;
        auto run = [&]() -> QCoro::Task<void> {
            auto importing = importIntoCustomProfile(profiles, kProfile, std::move(given));
            back = co_await std::move(importing);
            done = true;
        };
        state.ResumeTiming();
        auto task = run();
        waitUntil([&] { return done; });
    }
    benchmark::DoNotOptimize(back);
}
// The import runs on the worker while this thread sleeps, so the CPU column counts every thread
// of the process, as the raw loop's counts its one.
BENCHMARK(BM_ImportThroughTheStore)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

template <typename Bind>
void insertEach(sqlite3* db, const char* sql, int rows, Bind bind)
{
    sqlite3_stmt* statement = nullptr;
    bench::checkSqlite(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), db);
    for (int row = 0; row < rows; ++row) {
        bind(statement, row);
        bench::checkSqlite(sqlite3_step(statement), db);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
}

// The models become their columns inside the timer, as any store of them must: definitions
// and member lists are serialised, the order keys are made beforehand.
// The store reads every imported row back for the holders; the reference reads them too, each
// cell's bytes, in the order the holders show them.
void readBack(sqlite3* db)
{
    const char* reads[] = {"SELECT * FROM custom_proxies ORDER BY \"order\"",
                           "SELECT * FROM proxy_groups WHERE profile_id = 1 ORDER BY \"order\", id",
                           "SELECT * FROM rules WHERE profile_id = 1 ORDER BY \"order\""};
    std::int64_t cells = 0;
    for (const char* sql : reads) {
        sqlite3_stmt* statement = nullptr;
        bench::checkSqlite(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), db);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                cells += sqlite3_column_bytes(statement, column);
        }
        sqlite3_finalize(statement);
    }
    benchmark::DoNotOptimize(cells);
}

void BM_ImportRawPreparedLoop(benchmark::State& state)
{
    const CustomProfileImportRows rows = importRows();
    std::vector<std::string> keys(kRules);
    for (int i = 0; i < kRules; ++i)
        keys[i] = "a" + std::to_string(100'000 + i);
    const std::string action(records::toWire(models::RuleAction::DomainSuffix));
    const std::string noEmptyOptions = "[]";
    std::unique_ptr<Connection> connection;
    for (auto _ : state) {
        state.PauseTiming();
        // Closing the previous round's database is no part of the writes.
        connection = emptyCustomProfile();
        sqlite3* db = connection->handle();
        state.ResumeTiming();
        bench::checkSqlite(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
        std::string text;
        insertEach(db,
                   "INSERT INTO custom_proxies (id, definition, \"order\", empty_options) "
                   "VALUES (?, ?, ?, ?)",
                   kProxies, [&](sqlite3_stmt* s, int i) {
                       text = rows.proxies[i].definition.value.dump();
                       sqlite3_bind_int64(s, 1, rows.proxies[i].id);
                       bench::bindText(s, 2, text);
                       bench::bindText(s, 3, keys[i]);
                       bench::bindText(s, 4, noEmptyOptions);
                   });
        models::ProxyGroupRow group;
        std::string members;
        insertEach(db,
                   "INSERT INTO proxy_groups (id, profile_id, name, type, proxies, use, "
                   "definition, \"order\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   kGroups, [&](sqlite3_stmt* s, int i) {
                       group = models::toRow(rows.groups[i], kProfile, keys[i]);
                       members = records::Json(*group.proxies).dump();
                       sqlite3_bind_int64(s, 1, group.id);
                       sqlite3_bind_int64(s, 2, group.profileId);
                       bench::bindText(s, 3, group.name);
                       bench::bindText(s, 4, group.type);
                       bench::bindText(s, 5, members);
                       sqlite3_bind_null(s, 6);
                       bench::bindText(s, 7, group.definition);
                       bench::bindText(s, 8, group.order);
                   });
        insertEach(db,
                   "INSERT INTO rules (id, profile_id, rule_action, content, rule_target, "
                   "rule_provider, sub_rule, no_resolve, src, \"order\", unknown_keyword) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   kRules, [&](sqlite3_stmt* s, int i) {
                       const models::Rule& rule = rows.rules[i];
                       sqlite3_bind_int64(s, 1, rule.id);
                       sqlite3_bind_int64(s, 2, kProfile);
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
        bench::checkSqlite(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        readBack(db);
    }
}
// Timed as the store's import is, so that both the wall and the process CPU columns compare.
BENCHMARK(BM_ImportRawPreparedLoop)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace
