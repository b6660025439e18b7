#include "app/gallery/locale_scenes.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/host/render_view.h"
#include "toolkit/host/view_root.h"
#include "toolkit/rendering/render_paragraph.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace ui::gallery {
namespace {

std::string fitName(toolkit::TextFit fit)
{
    switch (fit) {
    case toolkit::TextFit::Whole:
        return "whole";
    case toolkit::TextFit::WordBroken:
        return "split inside a word";
    case toolkit::TextFit::Elided:
        return "elided";
    case toolkit::TextFit::Clipped:
        return "cut off";
    }
    return {};
}

// Each laid-out paragraph under `at` that does not show its text whole, as "how: text".
void collectCutTexts(toolkit::RenderObject& at, std::vector<std::string>& cut)
{
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at);
        paragraph && paragraph->painter().hasLayout()) {
        if (const toolkit::TextFit fit = paragraph->fit(); fit != toolkit::TextFit::Whole)
            cut.push_back(fitName(fit) + ": " + paragraph->text().toPlainText().toStdString());
    }
    at.visitChildren([&](toolkit::RenderObject& child) { collectCutTexts(child, cut); });
}

TEST(LocaleScenes, ShowEveryTextWholeInEveryLanguage)
{
    const std::map<QString, lumiq::gallery::Scene> scenes = localeScenes();
    ASSERT_FALSE(scenes.empty());
    for (const auto& [name, scene] : scenes) {
        SCOPED_TRACE(name.toStdString());
        toolkit::HeadlessView view(scene.size, 1.0);
        view.setContent(lumiq::gallery::inTheme(
            lumiq::gallery::galleryTheme(lumiq::Brightness::Light, lumiq::gallery::kDefaultSeed),
            scene.build()));
        (void)view.renderAt(std::chrono::milliseconds(scene.filmstripFrom));
        std::vector<std::string> cut;
        collectCutTexts(view.root().renderView(), cut);
        std::string listed;
        for (const std::string& each : cut)
            listed += "\n  " + each;
        EXPECT_TRUE(cut.empty()) << "texts not shown whole:" << listed;
    }
}

} // namespace
} // namespace ui::gallery
