/*
 * Measures the time from changing one row of a 10,000-row in-memory table to having the whole
 * table read again, once through a standing WatchedQuery and once through a single get. Both
 * variants fill a database of their own, write through relabel and then turn the Qt event loop
 * until a local variable, captured or passed by reference, shows that the rows arrived. The
 * application object has to exist before that loop is turned, so coreApplication() comes first.
 */
#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/schema/app_schema.h"
#include "app/database/sql/watched_query.h"

#include "bench/core_application.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>

using namespace database;

namespace {

constexpr int kRows = 10'000;
using Scripts = std::vector<ScriptRow>;

// Runs the event loop until done holds.
template <typename Done>
void spinUntil(Done done)
{
    // processEvents returns when nothing is pending, so this polls rather than sleeps; the 1
    // limits a batch to about a millisecond before done is asked again. There is no timeout: a
    // condition that never holds keeps it here forever.
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

std::unique_ptr<Executor> filledDatabase()
{
    // The executor gets a function that opens the connection, not a finished one. A ":memory:"
    // database belongs to its connection, so separate calls give separate databases.
    auto executor = std::make_unique<Executor>([] {
        auto connection = Connection::open(":memory:");
        createSchema(*connection);
        // One transaction around all the inserts; otherwise each row would be committed on its own
        // and the setup would take longer.
        connection->transaction([](Connection& c) {
            for (std::int64_t id = 1; id <= kRows; ++id)
                upsertRow(
                    c, Companion::of(ScriptRow{id, "script " + std::to_string(id), 1'700'000'000,
                                               "https://scripts.test/" + std::to_string(id), id}));
        });
        return connection;
    });
    return executor;
}

void relabel(Executor& executor, std::int64_t id, int round)
{
    // The task is not awaited, so callers must watch for the effect themselves. id and round are
    // captured by value because the work may run after this function has returned. The round in
    // the label makes each write a real change.
    auto task = executor.run([id, round](Connection& c) {
        c.execute("UPDATE scripts SET label = ? WHERE id = ?",
                  {"round " + std::to_string(round), id});
    });
}

// One row changes; the watch reads all 10,000 rows again, maps them and delivers them.
void BM_WatchedQueryRedeliversAfterOneRowChanges(benchmark::State& state)
{
    coreApplication();
    auto executor = filledDatabase();
    int deliveries = 0;
    // Declared after the executor and the counter it refers to, so it is destroyed before them.
    // The column name is quoted because ORDER is an SQL keyword.
    WatchedQuery<Scripts> watch(*executor, selectRows<ScriptRow>({}, "\"order\""),
                                [&](const Scripts& scripts) {
                                    benchmark::DoNotOptimize(scripts.data());
                                    ++deliveries;
                                });
    // The first delivery comes without a write; waiting for it here keeps the initial read out of
    // the timing.
    spinUntil([&] { return deliveries == 1; });
    int round = 0;
    for (auto _ : state) {
        // Taken before the write, so a delivery cannot slip by uncounted. Ids run from 1 to 10,000
        // and wrap: round 9,999 changes id 10,000 and round 10,000 changes id 1 again.
        const int before = deliveries;
        relabel(*executor, 1 + round % kRows, round);
        ++round;
        spinUntil([&] { return deliveries > before; });
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_WatchedQueryRedeliversAfterOneRowChanges)->Unit(benchmark::kMillisecond);

// The same write and a one-shot read of the same query, for comparison.
void BM_WriteThenOneShotRead(benchmark::State& state)
{
    coreApplication();
    auto executor = filledDatabase();
    const Query<Scripts> query = selectRows<ScriptRow>({}, "\"order\"");
    int round = 0;
    for (auto _ : state) {
        relabel(*executor, 1 + round % kRows, round);
        ++round;
        bool done = false;
        // The lambda captures nothing: parameters are kept in the coroutine's frame, while
        // captures would live in the lambda object. The executor and the flag are still
        // references, which holds because the wait below ends only after the flag is set.
        auto read = [](Executor& e, Query<Scripts> q, bool& flag) -> QCoro::Task<void> {
            auto task = get(e, std::move(q));
            Scripts scripts = co_await std::move(task);
            benchmark::DoNotOptimize(scripts.data());
            flag = true;
        };
        auto task = read(*executor, query, done);
        spinUntil([&] { return done; });
    }
}
BENCHMARK(BM_WriteThenOneShotRead)->Unit(benchmark::kMillisecond);

} // namespace
