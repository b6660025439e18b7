#include "bench/offscreen_application.h"

#include "app/xboard/util/html_contrast.h"
#include "app/xboard/widgets/xb_html_view.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"

#include <QColor>

#include <benchmark/benchmark.h>

namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kNoticeViewSize(760, 900);
constexpr double kNoticeDpr = 2.0;
constexpr int kNoticeParagraphs = 300;
constexpr int kNoticeColourPairs = 40;
const QColor kNoticeCard(0xF9, 0xF9, 0xF9);
const QColor kNoticeText(0x11, 0x14, 0x1B);

// A long notice as operators write them: 300 paragraphs whose text colours (pale, meant for a
// white page) and backgrounds make 40 distinct pairs, with a bold run and a link in each.
const QString& longNotice()
{
    static const QString kHtml = [] {
        QString html;
        for (int i = 0; i < kNoticeParagraphs; ++i) {
            const int pair = i % kNoticeColourPairs;
            const QColor text = QColor::fromHslF(float(pair) / kNoticeColourPairs, 0.6f, 0.78f);
            const QString background =
                pair % 2 ? QStringLiteral("; background-color: #fff4d6") : QString();
            html += QStringLiteral("<p style=\"color: %1%2\">第 %3 段：节点维护通知，"
                                   "<b>东京 %3</b> 线路将于今晚升级，详见 "
                                   "<a href=\"/notice/%3\">公告</a>。</p>")
                        .arg(text.name(), background)
                        .arg(i);
        }
        return html;
    }();
    return kHtml;
}

ComponentPtr noticePage(bool withPass)
{
    xbpanel::XbHtmlViewOptions options;
    options.rules = {{QStringLiteral("a"), QStringLiteral("text-decoration: none")}};
    if (withPass) {
        options.extensions.push_back([](QTextDocument& document) {
            xbpanel::XbHtmlContrastExtension(kNoticeCard, kNoticeText).run(document);
        });
    }
    options.onLinkTap = [](const QString&) {};
    options.style.fontSize = 14;
    options.style.color = toolkit::Color(kNoticeText.rgba());
    return std::make_shared<lumiq::Theme>(
        lumiq::ThemeData::create(
            {.colorScheme = lumiq::ColorScheme::fromSeed(lumiq::Brightness::Light, 0xFFD92E1A)}),
        std::make_shared<toolkit::SingleChildScrollView>(
            toolkit::ScrollableOptions{},
            std::make_shared<xbpanel::XbHtmlView>(longNotice(), std::move(options))));
}

// The notice read, laid out and painted afresh, and the frame drawn at dpr 2: with the
// readable-colour pass and without it.
void noticeLaidOutAndPainted(benchmark::State& state)
{
    offscreenApplication();
    const bool withPass = state.range(0) != 0;
    toolkit::HeadlessView view(kNoticeViewSize, kNoticeDpr);
    for (auto _ : state) {
        // A view of its own each time, so that nothing of the last document is reused.
        view.setContent(nullptr);
        view.pump();
        view.setContent(noticePage(withPass));
        benchmark::DoNotOptimize(view.render());
    }
    state.SetLabel(withPass ? "with the readable-colour pass" : "without the pass");
}
BENCHMARK(noticeLaidOutAndPainted)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
