// The code editor over large YAML documents at a device pixel ratio of 2: a fling through
// 200,000 lines, every frame timed, against painting the same lines as bare text layouts; and a
// keystroke at the end of 50,000 lines with its edit, highlighting and completion request.
#include "app/core/native/rope_bridge.h"
#include "app/features/editor/code_editor_completion.h"
#include "app/features/editor/completion_source_for.h"
#include "app/widgets/code_editor/code_editor.h"
#include "app/widgets/code_editor/code_editor_controller.h"
#include "app/widgets/code_editor/highlighted_line_styler.h"
#include "app/widgets/code_editor/render_code_view.h"
#include "bench/drawn_frames.h"
#include "bench/offscreen_application.h"
#include "toolkit/painting/text_layout.h"
#include "toolkit/painting/text_layout_cache.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/paint_components.h"

#include <benchmark/benchmark.h>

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
    std::unique_ptr<editor::CodeEditorCompletion> completion;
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
            completion = std::make_unique<editor::CodeEditorCompletion>(
                *editor::completionSourceFor("yaml", editor::EditorSchema::Config),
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

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
