#include "bench/offscreen_application.h"
#include "bench/timed_fling.h"

#include "app/xboard/pages/tutorials/tutorial_html_fallback.h"
#include "app/xboard/util/tutorial_document.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_html_view.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/primary_scroll_controller.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/single_child_scroll_view.h"

#include <QUrl>

#include <benchmark/benchmark.h>

namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kGuideViewSize(960, 900);
constexpr double kGuideDpr = 2.0;
constexpr qsizetype kGuideBytes = 1024 * 1024;
constexpr std::chrono::milliseconds kGuideFrame{16};
const QUrl kGuideBase(QStringLiteral("https://docs.example.com/"));
const toolkit::Color kGuideBrand(0xFF2563EB);

// A guide of 1 MiB as operators write them: numbered sections, each with a heading, steps,
// a callout, a copy button and a link, repeated until the body reaches the size.
const QString& longGuide()
{
    static const QString kBody = [] {
        QString body;
        qsizetype bytes = 0;
        for (int section = 1; bytes < kGuideBytes; ++section) {
            const QString part =
                QStringLiteral(
                    "<h2>第 %1 步：导入订阅</h2>"
                    "<p>打开客户端，点击右上角的加号，选择<b>从剪贴板导入</b>。导入后在节点"
                    "列表中选择延迟最低的节点，再打开系统代理。</p>"
                    "<ol><li>复制订阅地址</li><li>回到客户端并导入</li><li>测试延迟并连接</li>"
                    "</ol><div class=\"callout\">提示：若导入失败，请检查订阅是否过期，或"
                    "<a href=\"#/docs/%1\">查看常见问题</a>。</div>"
                    "<button data-xb-copy=\"https://sub.example.com/%1\">复制订阅地址</button>")
                    .arg(section);
            bytes += part.toUtf8().size();
            body += part;
        }
        return body;
    }();
    return kBody;
}

ComponentPtr inBrandTheme(ComponentPtr child)
{
    return std::make_shared<lumiq::Theme>(
        lumiq::ThemeData::create(
            {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFF2563EB)}),
        std::make_shared<xbpanel::XbBrandTheme>(kGuideBrand, std::move(child)));
}

// The guide as the reader shows it: the locked-down document, reduced to its body, under the
// style table, with its buttons as real buttons.
ComponentPtr fallbackReader(toolkit::ScrollController& controller)
{
    return inBrandTheme(std::make_shared<toolkit::PrimaryScrollController>(
        &controller, std::make_shared<xbpanel::TutorialHtmlFallback>(
                         xbpanel::buildTutorialDocument(longGuide(), false, kGuideBase),
                         kGuideBase.toString(), [](const QString&) {}, [](const std::string&) {})));
}

// The same body in the HTML view alone, without the style table.
ComponentPtr bareHtmlView(toolkit::ScrollController& controller)
{
    xbpanel::XbHtmlViewOptions options;
    options.onLinkTap = [](const QString&) {};
    toolkit::ScrollableOptions scrolling;
    scrolling.controller = &controller;
    return inBrandTheme(std::make_shared<toolkit::SingleChildScrollView>(
        scrolling, std::make_shared<xbpanel::XbHtmlView>(longGuide(), std::move(options)),
        toolkit::EdgeInsets::all(16)));
}

ComponentPtr guideFor(bool reader, toolkit::ScrollController& controller)
{
    return reader ? fallbackReader(controller) : bareHtmlView(controller);
}

const char* labelOf(bool reader)
{
    return reader ? "the reader's fallback" : "the bare HTML view";
}

// The guide built, laid out and painted afresh and the first frame drawn at dpr 2.
void guideFirstFrame(benchmark::State& state)
{
    offscreenApplication();
    const bool reader = state.range(0) != 0;
    toolkit::HeadlessView view(kGuideViewSize, kGuideDpr);
    toolkit::ScrollController controller;
    // The guide is written once, before either variant is timed.
    benchmark::DoNotOptimize(longGuide());
    for (auto _ : state) {
        // A tree of its own each time, so that nothing of the last document is reused.
        view.setContent(nullptr);
        view.pump();
        view.setContent(guideFor(reader, controller));
        benchmark::DoNotOptimize(view.render());
    }
    state.SetLabel(labelOf(reader));
}
BENCHMARK(guideFirstFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A touch fling over the laid-out guide, each frame timed to its finished image.
void guideFling(benchmark::State& state)
{
    offscreenApplication();
    const bool reader = state.range(0) != 0;
    toolkit::HeadlessView view(kGuideViewSize, kGuideDpr);
    toolkit::ScrollController controller;
    view.setContent(guideFor(reader, controller));
    view.pump();
    bench::timeTouchFlings(state, view, controller, QPointF(480, 600), kGuideFrame);
    state.SetLabel(labelOf(reader));
}
BENCHMARK(guideFling)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
