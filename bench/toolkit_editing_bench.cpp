/*
 * Measures typing and copying in a large multi-line text field, with a bare QTextDocument as the
 * yardstick for typing. Field sets up a focused editor in a headless view, and the benchmarks then
 * drive it through key presses and pumped frames, so the cost covers the path from key to updated
 * view. Setup happens before the timed loops.
 */
#include "bench/offscreen_application.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/editable_text.h"
#include "toolkit/widgets/layout_components.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

using namespace toolkit;

// The lines are joined without a trailing newline, so count lines make exactly count text blocks.
QString linesOfText(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QString("Line %1 of the configuration, with some words to shape").arg(i);
    return lines.join('\n');
}

// A focused field of 20 visible lines over the text, its caret in the middle line of the text.
struct Field {
    // Must stay above the view: the editor in the view's tree keeps a pointer to the controller,
    // and members are destroyed in reverse order.
    TextEditingController controller;
    HeadlessView view{QSizeF(600, 500)};

    Field(int lines, bool readOnly)
    {
        controller.setText(linesOfText(lines));
        EditableTextOptions options;
        options.controller = &controller;
        options.maxLines = 20;
        options.readOnly = readOnly;
        options.autofocus = true;
        view.setContent(
            std::make_shared<Align>(std::make_shared<EditableText>(options), Alignment::topLeft));
        view.pump();
        controller.setSelection(TextSelection::collapsed(controller.text().size() / 2));
        view.advance(std::chrono::milliseconds(16));
    }
};

void BM_KeystrokeIn500LineField(benchmark::State& state)
{
    offscreenApplication();
    Field field(500, false);
    for (auto _ : state) {
        // The text is never reset, so the caret's line grows by one character per iteration.
        field.view.pressKey(Qt::Key_X, {}, QStringLiteral("x"));
        field.view.pump();
    }
}
BENCHMARK(BM_KeystrokeIn500LineField)->Unit(benchmark::kMicrosecond);

// The floor: the same insert into a bare QTextDocument and the relayout of its block.
void BM_KeystrokeInBareDocument(benchmark::State& state)
{
    offscreenApplication();
    QTextDocument document;
    document.setPlainText(linesOfText(500));
    // Asking for the size forces the full layout now, so that the loop pays only for what each
    // insert invalidates.
    document.setTextWidth(600);
    (void)document.size();
    QTextCursor cursor(&document);
    cursor.setPosition(int(document.characterCount() / 2));
    for (auto _ : state) {
        cursor.insertText(QStringLiteral("x"));
        // Asking for the block's rectangle makes the layout catch up with the insert; otherwise
        // the relayout could go unmeasured.
        benchmark::DoNotOptimize(document.documentLayout()->blockBoundingRect(cursor.block()));
    }
}
BENCHMARK(BM_KeystrokeInBareDocument)->Unit(benchmark::kMicrosecond);

void BM_SelectAllAndCopy10000Lines(benchmark::State& state)
{
    offscreenApplication();
    Field field(10000, true);
    for (auto _ : state) {
        // Collapsing the selection first gives each Ctrl+A a real change to make, as the previous
        // iteration left everything selected.
        field.controller.setSelection(TextSelection::collapsed(0));
        field.view.pump();
        field.view.pressKey(Qt::Key_A, Qt::ControlModifier);
        field.view.pump();
        field.view.pressKey(Qt::Key_C, Qt::ControlModifier);
        benchmark::DoNotOptimize(QGuiApplication::clipboard()->text().size());
    }
}
BENCHMARK(BM_SelectAllAndCopy10000Lines)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
