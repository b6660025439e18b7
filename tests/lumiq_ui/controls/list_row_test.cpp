#include "lumiq_ui/controls/button_theme.h"
#include "lumiq_ui/controls/list_row.h"

#include "tests/support/build_probe.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/render_view.h"
#include "toolkit/rendering/hit_test_result.h"
#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/icon_theme_scope.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace lumiq {
namespace {

using toolkit::ConstrainedBox;

// Rows 300 wide on a desktop theme, whose density (-2, -2) makes the gap 16 - 4 = 12.
class ListRowTest : public ::testing::Test {
protected:
    RenderListRow& show(toolkit::ComponentPtr title, ListRowOptions options = {},
                        toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight)
    {
        view.setContent(testing::onPage(
            {0, 0},
            std::make_shared<toolkit::DirectionScope>(
                direction, ConstrainedBox::sized(
                               300, std::nullopt,
                               std::make_shared<ListRow>(std::move(title), std::move(options))))));
        view.pump();
        return *testing::findRender<RenderListRow>(view.root().renderView());
    }
    // Where a part of the row sits.
    QRectF placed(const toolkit::RenderObject& row, std::size_t index)
    {
        const auto& box = *static_cast<const RenderListRow&>(row).children()[index];
        return {box.parentData()->offset, box.size()};
    }

    toolkit::HeadlessView view{{320, 200}};
};

TEST_F(ListRowTest, TheTitleCentresInTheMinimumHeightOrGrowsTheRow)
{
    const struct {
        double titleHeight;
        double rowHeight;
        double titleTop;
    } cases[] = {{20, 56, 18}, {50, 70, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.titleHeight);
        RenderListRow& row = show(ConstrainedBox::sized(std::nullopt, c.titleHeight));
        EXPECT_EQ(row.size(), QSizeF(300, c.rowHeight));
        EXPECT_EQ(placed(row, 0), QRectF(16, c.titleTop, 268, c.titleHeight));
    }
}

TEST_F(ListRowTest, NarrowLeadingAndTrailingStillReserveTheirMinimumsAndRightToLeftMirrors)
{
    const auto parts = [] {
        return ListRowOptions{.leading = ConstrainedBox::sized(10, 10),
                              .trailing = ConstrainedBox::sized(0, 10)};
    };
    // Content 268 wide: the title starts after 24 + 12 and ends 32 before the end.
    RenderListRow& ltr = show(ConstrainedBox::sized(std::nullopt, 20), parts());
    EXPECT_EQ(placed(ltr, 0), QRectF(16, 23, 10, 10));
    EXPECT_EQ(placed(ltr, 1), QRectF(16 + 36, 18, 268 - 36 - 32, 20));
    EXPECT_EQ(placed(ltr, 2), QRectF(284, 23, 0, 10));

    RenderListRow& rtl =
        show(ConstrainedBox::sized(std::nullopt, 20), parts(), toolkit::TextDirection::RightToLeft);
    EXPECT_EQ(placed(rtl, 0), QRectF(284 - 10, 23, 10, 10));
    EXPECT_EQ(placed(rtl, 1), QRectF(16 + 32, 18, 268 - 36 - 32, 20));
    EXPECT_EQ(placed(rtl, 2), QRectF(16, 23, 0, 10));
}

TEST_F(ListRowTest, LeadingAndTrailingTakeTheCaptionStyleWhileTitleAndSubtitleTakeTheirOwn)
{
    std::map<std::string, toolkit::TextStyle> styles;
    const auto reads = [&styles](std::string slot) {
        return pelaxon::testing::probe([&styles, slot](toolkit::BuildContext& context) {
            styles[slot] = toolkit::DefaultTextStyle::of(context).style;
        });
    };
    show(reads("title"), {.leading = reads("leading"),
                          .subtitle = reads("subtitle"),
                          .trailing = reads("trailing")});
    const ColorScheme scheme = testing::kitTheme()->colorScheme();
    ASSERT_EQ(styles.size(), 4u);
    EXPECT_EQ(styles["leading"], styles["trailing"]);
    EXPECT_EQ(styles["leading"].color, toolkit::Color(scheme.onSurfaceVariant));
    EXPECT_EQ(styles["title"].color, toolkit::Color(scheme.onSurface));
    EXPECT_EQ(styles["subtitle"].color, toolkit::Color(scheme.onSurfaceVariant));
    EXPECT_NE(styles["subtitle"].fontSize, styles["leading"].fontSize);
}

TEST_F(ListRowTest, ItsPartsTakeTheQuietIconColourOverTheIconThemeAbove)
{
    std::optional<toolkit::IconThemeData> leading;
    const auto reads = pelaxon::testing::probe([&leading](toolkit::BuildContext& context) {
        leading = toolkit::IconThemeScope::of(context);
    });
    // One theme throughout, so that only the icon theme above changes.
    const std::shared_ptr<const ThemeData> theme = testing::kitTheme();
    const ColorScheme& scheme = theme->colorScheme();
    for (const double size : {30.0, 40.0}) {
        SCOPED_TRACE(size);
        view.setContent(
            testing::onPage({0, 0},
                            std::make_shared<toolkit::IconThemeScope>(
                                toolkit::IconThemeData{.size = size},
                                ConstrainedBox::sized(300, std::nullopt,
                                                      std::make_shared<ListRow>(
                                                          ConstrainedBox::sized(std::nullopt, 20),
                                                          ListRowOptions{.leading = reads}))),
                            theme));
        view.pump();
        ASSERT_TRUE(leading);
        EXPECT_EQ(leading->color, toolkit::Color(scheme.onSurfaceVariant));
        EXPECT_EQ(leading->size, size);
    }
}

TEST_F(ListRowTest, ItsButtonsTakeTheTextColourOfTheButtonThemeAboveElseTheQuietOne)
{
    std::optional<toolkit::Color> textButtons;
    const auto reads = pelaxon::testing::probe([&textButtons](toolkit::BuildContext& context) {
        const ButtonThemeData& buttons = ButtonTheme::of(context);
        textButtons = buttons.text && buttons.text->foregroundColor
                          ? buttons.text->foregroundColor->resolve({})
                          : std::nullopt;
    });
    const auto tinted = [](Argb colour) {
        ButtonStyle text;
        text.foregroundColor = StateValue<toolkit::Color>::all(toolkit::Color(colour));
        return std::make_shared<const ButtonThemeData>(ButtonThemeData{.text = text});
    };
    // One theme throughout, so that only the button theme above changes.
    const std::shared_ptr<const ThemeData> theme = testing::kitTheme();
    const Argb quiet = theme->colorScheme().onSurfaceVariant;
    const std::optional<Argb> tints[] = {0xFFAA0000, 0xFF00AA00, std::nullopt, 0xFFAA0000};
    for (const std::optional<Argb> tint : tints) {
        SCOPED_TRACE(tint.value_or(0));
        const toolkit::ComponentPtr row =
            ConstrainedBox::sized(300, std::nullopt,
                                  std::make_shared<ListRow>(ConstrainedBox::sized(std::nullopt, 20),
                                                            ListRowOptions{.leading = reads}));
        view.setContent(testing::onPage(
            {0, 0}, tint ? std::make_shared<ButtonTheme>(tinted(*tint), row) : row, theme));
        view.pump();
        EXPECT_EQ(textButtons, toolkit::Color(tint.value_or(quiet)));
    }
}

TEST_F(ListRowTest, WithoutMinimumsASubtitleStacksRightUnderTheTitle)
{
    RenderListRow& row = show(ConstrainedBox::sized(std::nullopt, 20),
                              {.subtitle = ConstrainedBox::sized(std::nullopt, 16),
                               .minVerticalPadding = 0,
                               .minHeight = 0});
    EXPECT_EQ(placed(row, 0).top(), 0);
    EXPECT_EQ(placed(row, 1).top(), 20);
    EXPECT_EQ(row.size().height(), 36);
}

TEST_F(ListRowTest, ARowThatFillsTakesAllOfABoundedHeightWithItsPartsWhereTheyWere)
{
    for (const bool fills : {false, true}) {
        SCOPED_TRACE(fills);
        view.setContent(testing::onPage(
            {0, 0}, std::make_shared<ConstrainedBox>(
                        toolkit::BoxConstraints{300, 300, 0, 90},
                        std::make_shared<ListRow>(ConstrainedBox::sized(std::nullopt, 20),
                                                  ListRowOptions{.fillsHeight = fills}))));
        view.pump();
        const RenderListRow& row = *testing::findRender<RenderListRow>(view.root().renderView());
        EXPECT_EQ(row.size(), QSizeF(300, fills ? 90 : 56));
        EXPECT_EQ(placed(row, 0), QRectF(16, 18, 268, 20));
    }
}

TEST_F(ListRowTest, ThePaddingBandHitsTheRowOnlyThroughAChild)
{
    RenderListRow& row = show(ConstrainedBox::sized(std::nullopt, 20),
                              {.leading = ConstrainedBox::sized(10, 10),
                               .padding = toolkit::EdgeInsets::symmetric(16, 8)});
    const struct {
        const char* name;
        QPointF at;
        bool hit;
    } cases[] = {{"padding band", {8, 30}, false},
                 {"content, between parts", {40, 12}, true},
                 {"top padding", {150, 4}, false},
                 {"right padding band", {290, 30}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        toolkit::HitTestResult result;
        EXPECT_EQ(row.hitTest(result, c.at), c.hit);
    }
}

} // namespace
} // namespace lumiq
