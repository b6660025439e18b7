/*
 * Weighs the kit's theme lookups, text measuring and icon painting against barer ways of doing
 * similar work. The lookup benchmarks share DeepTree, which builds a tree once and keeps the
 * context of its deepest component, so the loops time nothing but the call. The text pair runs
 * over the same generated strings in the same body style, and the icon pair paints the same glyph
 * at the same fills and places, so within a pair the difference lies in the path taken.
 */
#include "bench/offscreen_application.h"
#include "lumiq_ui/icons/glyph_painter.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateless_component.h"

#include <QTextLayout>

#include <benchmark/benchmark.h>

namespace {

using namespace lumiq;

// A scope nobody else publishes: the bare inherited lookup the theme lookups are weighed with.
class Marker final : public toolkit::InheritedComponent {
public:
    using InheritedComponent::InheritedComponent;
    // Replacing the marker never makes its dependents rebuild; it is there to be found, and
    // carries no data.
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent&) const override
    {
        return false;
    }
};

// Writes the address of its own build context into the caller's slot when it is built. The slot
// has to outlive the component, and the address is of use while the tree stands.
class Capture final : public toolkit::StatelessComponent {
public:
    explicit Capture(toolkit::BuildContext** slot) : m_slot(slot) {}
    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        *m_slot = &context;
        return toolkit::ConstrainedBox::sized(1, 1);
    }

private:
    toolkit::BuildContext** m_slot;
};

// A leaf 60 levels below the theme and the marker, the depth of a page inside the kit's chrome.
struct DeepTree {
    // Wraps from the inside out: the leaf first, then 60 paddings, then the marker, with the theme
    // outermost. The pump at the end builds the tree and thereby fills the leaf pointer. The leaf
    // component holds the address of that member, so a DeepTree must stay where it was
    // constructed.
    DeepTree()
    {
        offscreenApplication();
        toolkit::ComponentPtr node = std::make_shared<Capture>(&leaf);
        for (int i = 0; i < 60; ++i)
            node = std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(0), node);
        view.setContent(std::make_shared<Theme>(ThemeData::create(),
                                                std::make_shared<Marker>(std::move(node))));
        view.pump();
    }

    toolkit::HeadlessView view{{100, 100}};
    toolkit::BuildContext* leaf = nullptr;
};

void bareScopeLookup(benchmark::State& state)
{
    DeepTree tree;
    for (auto _ : state)
        benchmark::DoNotOptimize(tree.leaf->dependOnInherited<Marker>());
}
// The fixed count gives the three lookup benchmarks the same number of calls.
BENCHMARK(bareScopeLookup)->Iterations(2000000);

void colorSchemeLookup(benchmark::State& state)
{
    DeepTree tree;
    for (auto _ : state)
        benchmark::DoNotOptimize(colorSchemeOf(*tree.leaf).primary);
}
BENCHMARK(colorSchemeLookup)->Iterations(2000000);

void textStyleResolve(benchmark::State& state)
{
    DeepTree tree;
    for (auto _ : state)
        benchmark::DoNotOptimize(resolveTextStyle(AppTextStyle::Body, *tree.leaf));
}
BENCHMARK(textStyleResolve)->Iterations(2000000);

constexpr int kTexts = 5000;

// The index makes each string distinct, so no text repeats within a pass: 20 gives "Node 20 ·
// Tokyo 27", as 140 % 113 is 27.
QString text(int i)
{
    return QStringLiteral("Node %1 · Tokyo %2").arg(i).arg(i * 7 % 113);
}

void measureDistinctTexts(benchmark::State& state)
{
    offscreenApplication();
    const auto theme = ThemeData::create();
    const toolkit::TextStyle style = applyTextStyle(AppTextStyle::Body, theme->bodyTextStyle());
    for (auto _ : state) {
        // Made anew for each pass, so nothing held in the object itself carries over from the pass
        // before.
        Measure measure(1.0, theme);
        for (int i = 0; i < kTexts; ++i)
            benchmark::DoNotOptimize(measure.measureText({text(i), style, 1, std::nullopt}));
    }
}
BENCHMARK(measureDistinctTexts)->Unit(benchmark::kMillisecond);

void bareTextLayouts(benchmark::State& state)
{
    offscreenApplication();
    const auto theme = ThemeData::create();
    const QFont font = applyTextStyle(AppTextStyle::Body, theme->bodyTextStyle()).font();
    for (auto _ : state) {
        for (int i = 0; i < kTexts; ++i) {
            QTextLayout layout(text(i), font);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            // Far wider than any of these texts, so the whole string fits on the one line created
            // and its natural width is the full text width. The line has to be created between
            // beginLayout() and endLayout().
            line.setLineWidth(1e6);
            layout.endLayout();
            benchmark::DoNotOptimize(line.naturalTextWidth());
        }
    }
}
BENCHMARK(bareTextLayouts)->Unit(benchmark::kMillisecond);

GlyphPtr sampleGlyph()
{
    // Built on the first call and shared from then on, so all icons are painted from one glyph
    // object.
    static const GlyphPtr kGlyph = std::make_shared<const Glyph>(Glyph{
        {std::make_shared<GlyphCircle>(GlyphRole::Body, 12, 12, 8.8),
         std::make_shared<GlyphPolyline>(
             GlyphRole::Detail, std::vector<GlyphVertex>{{12, 7.2}, {12, 12, 0.6}, {15.2, 14}}),
         std::make_shared<GlyphPolyline>(GlyphRole::Line,
                                         std::vector<GlyphVertex>{{3, 21}, {21, 21}})}});
    return kGlyph;
}

QImage canvasImage()
{
    // 960 by 600 pixels: 40 columns and 25 rows of 24 px cells, exactly room for the 1,000 icons
    // of the larger argument.
    QImage image(40 * 24, 25 * 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// A list of icons (the argument: how many) at five fills, recorded and painted as a frame does.
void glyphIconsAtMixedFills(benchmark::State& state)
{
    offscreenApplication();
    const int icons = int(state.range(0));
    QImage image = canvasImage();
    for (auto _ : state) {
        toolkit::DisplayList list;
        toolkit::Canvas canvas(list);
        for (int i = 0; i < icons; ++i) {
            canvas.save();
            // Icon 57 goes to column 17 of row 1, at (408, 24). The integer division has to come
            // before the multiplication by 24.
            canvas.translate(QPointF(i % 40 * 24, i / 40 * 24));
            // The fills run 0, 0.25, 0.5, 0.75 and 1; dividing by 4.0 keeps the fractions.
            GlyphPainter(sampleGlyph(), (i % 5) / 4.0, toolkit::Color(0xFF202020))
                .paint(canvas, {24, 24});
            canvas.restore();
        }
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        list.replay(painter);
    }
    state.SetItemsProcessed(state.iterations() * icons);
}
BENCHMARK(glyphIconsAtMixedFills)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same icons with the painter replaying each glyph's recorded strokes, clips and layers for
// every icon, as it did before their pixels were kept: the cost the kept pixels save.
void glyphIconsReplayedStrokeByStroke(benchmark::State& state)
{
    offscreenApplication();
    const int icons = int(state.range(0));
    QImage image = canvasImage();
    constexpr int kFills = 5;
    std::vector<std::shared_ptr<const toolkit::DisplayList>> recorded;
    // Recording happens once, before the timed loop. The first command of each list must be a
    // DrawPicture, since std::get throws for another alternative; the shared pointer keeps the
    // picture alive after the local list is gone.
    for (int fill = 0; fill < kFills; ++fill) {
        toolkit::DisplayList list;
        toolkit::Canvas canvas(list);
        GlyphPainter(sampleGlyph(), fill / 4.0, toolkit::Color(0xFF202020)).paint(canvas, {24, 24});
        recorded.push_back(
            std::get<toolkit::DisplayList::DrawPicture>(list.commands().front()).picture);
    }
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < icons; ++i) {
            painter.save();
            painter.translate(i % 40 * 24, i / 40 * 24);
            // The same i % 5 as in the benchmark above, so each cell gets the same fill in both.
            recorded[std::size_t(i % kFills)]->replay(painter);
            painter.restore();
        }
    }
    state.SetItemsProcessed(state.iterations() * icons);
}
BENCHMARK(glyphIconsReplayedStrokeByStroke)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
