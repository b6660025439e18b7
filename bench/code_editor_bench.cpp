// The code editor over large YAML documents at a device pixel ratio of 2: a fling through
// 200,000 lines, every frame timed, against painting the same lines as bare text layouts; a
// keystroke at the end of 50,000 lines with its edit, highlighting and completion request; and a
// regular-expression search through 5 MB from the find panel's controller, against matching the
// same text with the expression alone, with the longest time the UI thread was busy at once.
#include "app/core/native/rope_bridge.h"
#include "app/features/editor/code_editor_completion.h"
#include "app/features/editor/completion_source_for.h"
#include "app/widgets/code_editor/code_editor.h"
#include "app/widgets/code_editor/code_editor_controller.h"
#include "app/widgets/code_editor/code_editor_find_target.h"
#include "app/widgets/code_editor/find_controller.h"
#include "app/widgets/code_editor/highlighted_line_styler.h"
#include "app/widgets/code_editor/render_code_view.h"
#include "bench/drawn_frames.h"
#include "bench/offscreen_application.h"
#include "toolkit/painting/text_layout.h"
#include "toolkit/painting/text_layout_cache.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/paint_components.h"

#include "reactive/timer_service.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QRegularExpression>

#include <chrono>
#include <ctime>
#include <memory>

namespace {

constexpr QSizeF kCodeBenchView(900, 700);
constexpr double kCodeBenchDpr = 2.0;

QString largeYaml(int proxies)
{
    QString text = QStringLiteral("mixed-port: 7890\nmode: rule\nproxies:\n");
    for (int i = 0; i < proxies; ++i)
        text += QStringLiteral("  - name: \"node-%1\" # edge %1\n    type: ss\n    server: "
                               "10.0.%2.%3\n    port: 443\n    cipher: aes-128-gcm\n")
                    .arg(i)
                    .arg(i / 250)
                    .arg(i % 250);
    return text;
}

toolkit::TextStyle benchCodeStyle()
{
    toolkit::TextStyle style;
    style.fontFamily = QStringLiteral("DejaVu Sans Mono");
    style.fontSize = 13;
    style.color = toolkit::Color(0xFF202020);
    return style;
}

// An editor over a YAML document, coloured, in a view of its own.
struct BenchEditor {
    widgets::CodeEditorController controller;
    widgets::HighlightedLineStyler styler;
    std::unique_ptr<features::editor::CodeEditorCompletion> completion;
    toolkit::FocusNode node{"bench"};
    widgets::RenderCodeView* box = nullptr;
    toolkit::HeadlessView view{kCodeBenchView, kCodeBenchDpr};

    explicit BenchEditor(const QString& text, bool completing = false)
        : controller(core::RopeBridge::fromText(text)),
          styler(controller.document(), code_editor::CodeLanguage::Yaml,
                 widgets::defaultHighlightStyles(false))
    {
        widgets::CodeEditorOptions options;
        options.controller = &controller;
        options.focusNode = &node;
        options.style = benchCodeStyle();
        options.styler = &styler;
        if (completing) {
            completion = std::make_unique<features::editor::CodeEditorCompletion>(
                *features::editor::completionSourceFor("yaml",
                                                       features::editor::EditorSchema::Config),
                benchCodeStyle());
            options.completion = completion.get();
        }
        options.onRenderBox = [this](widgets::RenderCodeView* shown) { box = shown; };
        view.setContent(std::make_shared<widgets::CodeEditor>(options));
        view.pump();
    }
};

// A fling's steps: fast at first, slowing by a twentieth each frame.
std::vector<double> flingSteps()
{
    std::vector<double> steps;
    for (double velocity = 24000; velocity > 60; velocity *= 0.95)
        steps.push_back(velocity * 0.016);
    return steps;
}

// The lines a frame of the editor showed, painted as bare layouts from the shared cache.
class BareLines final : public toolkit::CustomPainter {
public:
    BareLines(const BenchEditor& editor, std::int64_t first, std::int64_t last, double top)
        : m_editor(editor), m_first(first), m_last(last), m_top(top)
    {}
    void paint(toolkit::Canvas& canvas, QSizeF) const override
    {
        double y = m_top;
        for (std::int64_t line = m_first; line <= m_last; ++line) {
            toolkit::TextLayoutInput input;
            const QString text = m_editor.controller.document().buffer().line(std::uint64_t(line));
            input.span = m_editor.styler.styledLine(line, text, benchCodeStyle());
            const auto layout = toolkit::TextLayoutCache::shared().layout(input);
            layout->paint(canvas, QPointF(48, y));
            y += layout->size().height();
        }
    }
    bool shouldRepaint(const toolkit::CustomPainter&) const override { return true; }

private:
    const BenchEditor& m_editor;
    std::int64_t m_first;
    std::int64_t m_last;
    double m_top;
};

void flingThroughTwoHundredThousandLines(benchmark::State& state)
{
    // 40,000 proxies of five lines each.
    BenchEditor editor(largeYaml(40000));
    toolkit::HeadlessView bare(kCodeBenchView, kCodeBenchDpr);
    const std::vector<double> steps = flingSteps();
    bench::DrawnFrames frames;
    bench::DrawnFrames bareFrames;
    for (auto _ : state) {
        editor.box->viewport().jumpTo(0, editor.box->viewHeight());
        for (double step : steps) {
            editor.box->scrollBy({0, step});
            frames.add(bench::drawFrame(editor.view));
            bare.setContent(std::make_shared<toolkit::CustomPaint>(std::make_shared<BareLines>(
                editor, editor.box->firstShownLine(), editor.box->lastShownLine(),
                -editor.box->viewport().intoTopLine())));
            bareFrames.add(bench::drawFrame(bare));
        }
    }
    state.counters["slowest_ms"] = frames.slowestMs;
    state.counters["mean_ms"] = frames.totalMs / frames.count;
    state.counters["bare_slowest_ms"] = bareFrames.slowestMs;
    state.counters["bare_mean_ms"] = bareFrames.totalMs / bareFrames.count;
    state.counters["vs_bare"] = frames.totalMs / bareFrames.totalMs;
}
BENCHMARK(flingThroughTwoHundredThousandLines)->Unit(benchmark::kMillisecond)->Iterations(3);

void keystrokeAtTheEndOfFiftyThousandLines(benchmark::State& state)
{
    BenchEditor editor(largeYaml(10000), true);
    editor.node.requestFocus();
    editor.controller.setSelection(
        {editor.controller.document().length(), editor.controller.document().length()});
    editor.view.pump();
    bench::DrawnFrames keys;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        editor.view.pressKey(Qt::Key_C, {}, QStringLiteral("c"));
        editor.view.pump();
        keys.add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
        // Back to the same document for the next keystroke.
        state.PauseTiming();
        editor.view.pressKey(Qt::Key_Backspace);
        editor.view.pump();
        state.ResumeTiming();
    }
    state.counters["slowest_ms"] = keys.slowestMs;
    state.counters["mean_ms"] = keys.totalMs / keys.count;
}
BENCHMARK(keystrokeAtTheEndOfFiftyThousandLines)->Unit(benchmark::kMillisecond)->Iterations(200);

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The CPU time this thread has used: what it was busy with, not counting the time the machine
// gave to other threads.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Ports of the proxies, one match every five lines.
const QString kCodeBenchPortPattern = QStringLiteral("^\\s+port:\\s*(\\d+)$");

// The expression alone over the text, its matches collected as the buffer's search does; the
// wall time in milliseconds.
double globalMatchMs(const QString& text)
{
    const auto start = std::chrono::steady_clock::now();
    const QRegularExpression pattern(kCodeBenchPortPattern,
                                     QRegularExpression::MultilineOption |
                                         QRegularExpression::CaseInsensitiveOption);
    std::vector<qsizetype> ranges;
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        ranges.push_back(match.capturedStart());
        ranges.push_back(match.capturedEnd());
    }
    benchmark::DoNotOptimize(ranges.data());
    return msSince(start);
}

void regexSearchThroughFiveMegabytes(benchmark::State& state)
{
    // 45,300 proxies come to 5 MB.
    BenchEditor editor(largeYaml(45300));
    reactive::VirtualTimerService timers;
    widgets::CodeEditorFindTarget target(editor.controller);
    code_editor::FindController find(target, timers);
    find.open(false);
    find.toggleRegex();
    editor.view.pump();
    const QString text = editor.controller.document().buffer().text();
    // Each turn of the event loop, the call that starts the search and the frame that shows the
    // matches are the stretches the UI thread is busy; the worker's search is not among them.
    double longestSliceMs = 0;
    bench::DrawnFrames searches;
    bench::DrawnFrames bare;
    std::size_t matches = 0;
    const auto busyFor = [&](const auto& work) {
        const double before = threadCpuMs();
        work();
        longestSliceMs = std::max(longestSliceMs, threadCpuMs() - before);
    };
    for (auto _ : state) {
        find.setQuery({});
        editor.view.pump();
        const auto start = std::chrono::steady_clock::now();
        busyFor([&] { find.setQuery(kCodeBenchPortPattern); });
        while (find.busy())
            busyFor([] { QCoreApplication::processEvents(); });
        busyFor([&] { editor.view.pump(); });
        searches.add(msSince(start));
        matches = std::size_t(find.matchCount());
        // Taken in turn with the search, so that both see the machine alike.
        state.PauseTiming();
        bare.add(globalMatchMs(text));
        state.ResumeTiming();
    }
    state.counters["megabytes"] = double(text.size()) / 1e6;
    state.counters["matches"] = double(matches);
    state.counters["mean_ms"] = searches.totalMs / searches.count;
    state.counters["global_match_mean_ms"] = bare.totalMs / bare.count;
    state.counters["vs_global_match"] = searches.totalMs / bare.totalMs;
    state.counters["longest_ui_busy_ms"] = longestSliceMs;
}
BENCHMARK(regexSearchThroughFiveMegabytes)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
