/*
 * Mounts the panel's small building blocks in a stage and checks what ends up in the tree: text
 * runs, glyphs, buttons, tags and the scale of shrunk text. Cases run in loops with a new stage
 * each, and then the built components or render objects are searched for what must be there and
 * what must not. Taps go through the view and land in a counter, which shows whether a callback
 * was reached.
 */
#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_empty_state.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_fit_text.h"
#include "app/xboard/widgets/xb_key_value_row.h"
#include "app/xboard/widgets/xb_list_row.h"
#include "app/xboard/widgets/xb_panel_glyphs.h"
#include "app/xboard/widgets/xb_selectable_option.h"
#include "app/xboard/widgets/xb_tag.h"

#include "tests/app/xboard/widgets/panel_view_stage.h"
#include "tests/support/build_probe.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/press/press_region.h"

#include "toolkit/rendering/render_fitted_box.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using testing::PanelViewStage;
using toolkit::ComponentPtr;

TEST(XbEmojiText, CutsTheTextIntoPlainAndEmojiRuns)
{
    struct Run {
        QString text;
        bool emoji;
    };
    struct Case {
        const char* name;
        QString text;
        std::vector<Run> runs;
    };
    // The flag is two regional indicators and the family is four people held together by joiners.
    // Either must stay one run although it is several code points long, so a cut made per code
    // point would fail here.
    const QString flag = QString::fromUtf8("🇯🇵");
    const QString family = QString::fromUtf8("👨‍👩‍👧‍👦");
    const std::vector<Case> cases = {
        {"Han, a flag, a letter",
         QString::fromUtf8("中文") + flag + QStringLiteral("A"),
         {{QString::fromUtf8("中文"), false}, {flag, true}, {QStringLiteral("A"), false}}},
        {"a joined family is one emoji", family, {{family, true}}},
        {"no emoji", QStringLiteral("Plan 1"), {{QStringLiteral("Plan 1"), false}}},
        {"two emoji side by side", flag + family, {{flag, true}, {family, true}}},
        {"empty", QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelViewStage stage;
        XbEmojiTextOptions options;
        options.style = toolkit::TextStyle{};
        // Only the size is set, so a font family found on a run was put there by the widget and
        // not by the caller.
        options.style->fontSize = 15;
        stage.show(std::make_shared<XbEmojiText>(c.text, options));
        const auto paragraphs = stage.renders<toolkit::RenderParagraph>();
        // Empty text still builds its one paragraph, with no runs in it.
        ASSERT_EQ(paragraphs.size(), 1u);
        const std::vector<toolkit::TextSpan::Run> runs = paragraphs[0]->text().runs();
        // The counts must agree before the loop uses one index for both lists. They also show that
        // two emoji side by side stay two runs, although their style is the same.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t index = 0; index < runs.size(); ++index) {
            EXPECT_EQ(runs[index].text, c.runs[index].text);
            // Comparing the two truth values checks both directions: an emoji run must name the
            // emoji font, and a plain run must not.
            EXPECT_EQ(runs[index].style.fontFamily == QStringLiteral("Twemoji"),
                      c.runs[index].emoji);
            // The caller's style reaches the emoji too.
            EXPECT_EQ(runs[index].style.fontSize, 15);
        }
    }
}

TEST(XbComponents, ShowWhatTheirParametersAskAndNothingElse)
{
    // The callbacks hold a reference to this one counter, so the loop sets it back to zero before
    // each case.
    int taps = 0;
    const auto tapped = [&taps] { ++taps; };
    // Counts by the glyph itself, so that other icons in the tree, such as a row's refresh glyph,
    // are passed over.
    const auto chevrons = [](PanelViewStage& stage) {
        int count = 0;
        for (const lumiq::GlyphIcon* icon : stage.all<lumiq::GlyphIcon>())
            count += icon->glyph() == xbChevronRightGlyph() ? 1 : 0;
        return count;
    };
    // Adds up both button kinds, so zero means that neither a filled nor an outlined button was
    // built.
    const auto buttons = [](PanelViewStage& stage) {
        return stage.all<lumiq::FilledButton>().size() + stage.all<lumiq::OutlinedButton>().size();
    };
    const XbEmptyStateAction retry{QStringLiteral("重试"), {}, tapped};
    const XbEmptyStateAction back{QStringLiteral("返回"), {}, tapped};
    struct Case {
        const char* name;
        ComponentPtr view;
        std::function<void(PanelViewStage&)> check;
    };
    // The views are built together with the table and mounted later in the loop, which is why each
    // check gets its stage as an argument.
    const std::vector<Case> cases = {
        {"a row with every trailing part shows only its view",
         std::make_shared<XbListRow>(
             xbRefreshGlyph(), QStringLiteral("Title"),
             XbListRowOptions{.trailing = std::make_shared<toolkit::Text>(QStringLiteral("view")),
                              .trailingText = QStringLiteral("text"),
                              .showChevron = true}),
         [&](PanelViewStage& stage) {
             // Trailing parts rank view, text, chevron. With all three set only the view is drawn;
             // the next case leaves the view out, and the text wins over the chevron.
             const std::vector<QString> texts = stage.texts();
             EXPECT_EQ(texts,
                       (std::vector<QString>{QStringLiteral("Title"), QStringLiteral("view")}));
             EXPECT_EQ(chevrons(stage), 0);
         }},
        {"a row's text wins over its chevron",
         std::make_shared<XbListRow>(
             xbRefreshGlyph(), QStringLiteral("Title"),
             XbListRowOptions{.trailingText = QStringLiteral("text"), .showChevron = true}),
         [&](PanelViewStage& stage) {
             EXPECT_NE(stage.paragraph(QStringLiteral("text")), nullptr);
             EXPECT_EQ(chevrons(stage), 0);
         }},
        {"a row without onTap ignores taps; the chevron alone shows",
         std::make_shared<XbListRow>(xbRefreshGlyph(), QStringLiteral("Title"),
                                     XbListRowOptions{.showChevron = true}),
         [&](PanelViewStage& stage) {
             EXPECT_EQ(chevrons(stage), 1);
             // The row builds its press region even without a callback. What is missing is the
             // region's onTap, so the tap that follows finds nothing to call.
             const auto regions = stage.all<lumiq::PressRegion>();
             ASSERT_EQ(regions.size(), 1u);
             EXPECT_FALSE(regions[0]->options().onTap);
             stage.view.tap({100, 20});
             EXPECT_EQ(taps, 0);
         }},
        {"a row with onTap takes a tap",
         std::make_shared<XbListRow>(xbRefreshGlyph(), QStringLiteral("Title"),
                                     XbListRowOptions{.onTap = tapped}),
         [&](PanelViewStage& stage) {
             // The same point as in the case before, so the callback is what makes the difference.
             stage.view.tap({100, 20});
             EXPECT_EQ(taps, 1);
         }},
        {"an empty state with only a secondary label shows no button",
         std::make_shared<XbEmptyState>(xbRefreshGlyph(), QStringLiteral("空"), QStringLiteral("m"),
                                        XbEmptyStateOptions{.secondary = back}),
         [&](PanelViewStage& stage) { EXPECT_EQ(buttons(stage), 0u); }},
        {"an empty state with an action shows it",
         std::make_shared<XbEmptyState>(xbRefreshGlyph(), QStringLiteral("空"), QStringLiteral("m"),
                                        XbEmptyStateOptions{.action = retry}),
         [&](PanelViewStage& stage) { EXPECT_EQ(buttons(stage), 1u); }},
        {"an empty state with both shows both",
         std::make_shared<XbEmptyState>(xbRefreshGlyph(), QStringLiteral("空"), QStringLiteral("m"),
                                        XbEmptyStateOptions{.action = retry, .secondary = back}),
         [&](PanelViewStage& stage) {
             // Counted apart here, because a sum of 2 would not tell one button of each kind from
             // two of the same kind.
             EXPECT_EQ(stage.all<lumiq::FilledButton>().size(), 1u);
             EXPECT_EQ(stage.all<lumiq::OutlinedButton>().size(), 1u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        taps = 0;
        PanelViewStage stage;
        stage.show(c.view);
        c.check(stage);
    }
}

TEST(XbSelectableOption, KeepsTheBadgesRoomAboveWithOrWithoutOne)
{
    // Both cases go through the same position check, so a badge that pushed the content down would
    // fail it.
    for (const std::optional<QString>& badge :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("推荐"))}) {
        SCOPED_TRACE(badge.value_or(QStringLiteral("no badge")).toStdString());
        // Filled in by the probe when the option builds; the context then leads to the content's
        // own render box, whose top edge is measured.
        toolkit::BuildContext* content = nullptr;
        int taps = 0;
        PanelViewStage stage;
        stage.show(std::make_shared<XbSelectableOption>(
            false, [&taps] { ++taps; },
            pelaxon::testing::probe([&content](toolkit::BuildContext& at) { content = &at; }),
            badge));
        ASSERT_NE(content, nullptr);
        // With 11 of free room the content's top has to come out at 28.6 in both cases.
        const auto* box = dynamic_cast<const toolkit::RenderBox*>(content->findRenderObject());
        ASSERT_NE(box, nullptr);
        // The free room, then the 1.6 border and the 16 of padding inside it.
        EXPECT_NEAR(stage.rectOf(*box).top(), 11 + 1.6 + 16, 1e-9);
        const auto tags = stage.all<XbTag>();
        EXPECT_EQ(tags.size(), badge ? 1u : 0u);
        // Anywhere on the option, the free room above it included.
        stage.view.tap({20, 4});
        stage.view.tap({300, 30});
        // The first tap, at y = 4, lies above the border, which starts at 11; the second, at y =
        // 30, lies inside the option. Two calls prove that both parts belong to the press area.
        EXPECT_EQ(taps, 2);
    }
}

TEST(XbComponents, TooLongForTheirRoomAValueEndsInAnEllipsisAndFitTextShrinks)
{
    const QString longText = QStringLiteral("A value much too long for the room it has been given");
    {
        PanelViewStage stage;
        // The room is 240 wide, too little for this value on one line, so the value has to be cut.
        stage.show(std::make_shared<XbKeyValueRow>(QStringLiteral("Label"), longText), 240);
        toolkit::RenderParagraph* value = stage.paragraph(longText);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->options().overflow, toolkit::TextOverflow::Ellipsis);
        EXPECT_EQ(value->options().maxLines, 1);
        // The overflow mode and the line limit are only settings; the painter's flag shows that
        // text was really cut.
        EXPECT_TRUE(value->painter().didExceedMaxLines());
        EXPECT_LE(stage.rectOf(*value).right(), 240 + 1e-9);
    }
    // The wide room guards against growing the text, the narrow one against cutting it.
    for (const double width : {600.0, 120.0}) {
        SCOPED_TRACE(width);
        PanelViewStage stage;
        stage.show(std::make_shared<XbFitText>(longText), width);
        const auto boxes = stage.renders<toolkit::RenderFittedBox>();
        ASSERT_EQ(boxes.size(), 1u);
        toolkit::RenderParagraph* text = stage.paragraph(longText);
        ASSERT_NE(text, nullptr);
        // The text is laid out whole and scaled afterwards, so even at 120 the painter has not had
        // to cut a line.
        EXPECT_FALSE(text->painter().didExceedMaxLines());
        const QRectF shown = stage.rectOf(*text);
        EXPECT_LE(shown.width(), width + 1e-6);
        // Shrunk, never grown: the natural size wherever it fits.
        const double scale = boxes[0]->childTransform().m11();
        // This is the horizontal factor of the child's transform; the height check at the end
        // holds the vertical one to it.
        if (width == 600.0)
            EXPECT_EQ(scale, 1.0);
        else
            EXPECT_LT(scale, 1.0);
        EXPECT_NEAR(shown.height(), text->size().height() * scale, 1e-6);
    }
}

} // namespace
} // namespace xbpanel
