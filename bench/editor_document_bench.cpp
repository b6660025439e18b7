// Opening a 20 MB configuration in the editor: the whole open against the buffer's own open of
// the same text, with the longest stretch the UI thread is kept busy meanwhile; and reading the
// edited document's bytes back against the buffer's own read.
#include "app/core/native/native_lib.h"
#include "app/core/native/rope_bridge.h"
#include "app/core/native/rope_documents.h"
#include "app/pages/editor/editor_content.h"
#include "app/pages/editor/editor_document.h"
#include "app/widgets/code_editor/code_editor_controller.h"
#include "bench/core_application.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Compared below with QString::size(), which counts UTF-16 units; the generated text is plain
// ASCII, so 20,971,520 units are as many bytes in UTF-8.
constexpr qsizetype kEditorBenchBytes = 20 * 1024 * 1024;

// A library with nothing to load: it answers with the bindings' own content hash, so the two
// cannot differ, and initialize() finishes without suspending.
class BenchNativeLibrary final : public core::NativeLibrary {
public:
    [[nodiscard]] std::string contentHash() const override
    {
        return core::nativeBindingsContentHash();
    }
    QCoro::Task<void> initialize() override { co_return; }
};

// Call coreApplication() first, as the wait for init() turns the event loop. The static lives as
// long as the process, so later calls find the library initialized and skip the wait.
core::NativeLib& benchLibrary()
{
    static core::NativeLib library([] { return std::make_unique<BenchNativeLibrary>(); });
    if (!library.isInitialized()) {
        bool done = false;
        // The library and the flag are parameters, not captures: the closure is a temporary that
        // dies with this statement, while a suspended coroutine keeps its parameters in its own
        // frame.
        [](core::NativeLib& lib, bool& done) -> QCoro::Task<void> {
            co_await lib.init();
            done = true;
        }(library, done);
        while (!done)
            QCoreApplication::processEvents();
    }
    return library;
}

const QString& largeConfiguration()
{
    static const QString text = [] {
        QString yaml = QStringLiteral("mixed-port: 7890\nproxies:\n");
        for (int i = 0; yaml.size() < kEditorBenchBytes; ++i)
            yaml += QStringLiteral("  - {name: \"node-%1\", type: ss, server: 10.0.%2.%3, "
                                   "port: 443, cipher: aes-128-gcm}\n")
                        .arg(i)
                        .arg(i / 250 % 250)
                        .arg(i % 250);
        return yaml;
    }();
    return text;
}

// Runs the task on the event loop; answers how long the longest single turn of the loop took,
// which is how long the UI thread was kept from drawing.
template <typename T>
double runMeasuringTurns(QCoro::Task<T> task, std::optional<T>& result)
{
    bool done = false;
    [](QCoro::Task<T> task, std::optional<T>& into, bool& done) -> QCoro::Task<void> {
        into.emplace(co_await std::move(task));
        done = true;
    }(std::move(task), result, done);
    // Stays 0 when the task is done before the loop is reached, as only turns of the loop are
    // timed.
    double longestMs = 0;
    QElapsedTimer turn;
    while (!done) {
        turn.start();
        // The 1 ms limit cannot cut a running handler short, so one that blocks for 30 ms shows as
        // a turn of about 30 ms.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        longestMs = std::max(longestMs, turn.nsecsElapsed() / 1e6);
    }
    return longestMs;
}

void BM_EditorOpenLargeConfiguration(benchmark::State& state)
{
    coreApplication();
    core::NativeLib& library = benchLibrary();
    const QString& text = largeConfiguration();
    double longestMs = 0;
    for (auto _ : state) {
        std::optional<editor_page::EditorDocument> document;
        // Keeps the worst turn of all iterations, not a mean.
        longestMs = std::max(
            longestMs,
            runMeasuringTurns(editor_page::createEditorDocument(library, QString(text)), document));
        benchmark::DoNotOptimize(document->length());
    }
    state.counters["longest UI turn ms"] = longestMs;
}
// Wall time, because the main thread's CPU time would leave out work done on other threads.
BENCHMARK(BM_EditorOpenLargeConfiguration)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor for the bench above: the same text and the same waiting loop, without the
// EditorDocument.
void BM_BufferOpenLargeConfiguration(benchmark::State& state)
{
    coreApplication();
    core::NativeLib& library = benchLibrary();
    const QString& text = largeConfiguration();
    for (auto _ : state) {
        std::optional<std::shared_ptr<core::RopeBridge>> buffer;
        runMeasuringTurns(core::openRopeDocument(library.api(), QString(text)), buffer);
        benchmark::DoNotOptimize((*buffer)->length());
    }
}
BENCHMARK(BM_BufferOpenLargeConfiguration)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EditorReadBytes(benchmark::State& state)
{
    coreApplication();
    auto controller = std::make_shared<widgets::CodeEditorController>(
        core::RopeBridge::fromText(largeConfiguration()));
    // Built once outside the loop, so that an iteration times the read alone.
    const editor_page::EditedContent content(controller);
    for (auto _ : state) {
        std::optional<QByteArray> bytes;
        runMeasuringTurns(content.readBytes(), bytes);
        benchmark::DoNotOptimize(bytes->size());
    }
}
BENCHMARK(BM_EditorReadBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BufferReadBytes(benchmark::State& state)
{
    coreApplication();
    const std::shared_ptr<core::RopeBridge> buffer =
        core::RopeBridge::fromText(largeConfiguration());
    for (auto _ : state) {
        std::optional<QByteArray> bytes;
        runMeasuringTurns(core::ropeDocumentBytes(buffer), bytes);
        benchmark::DoNotOptimize(bytes->size());
    }
}
BENCHMARK(BM_BufferReadBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
