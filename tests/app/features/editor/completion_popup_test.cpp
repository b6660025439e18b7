/*
 * Checks the completion popup in two layers. The layout functions are called with plain numbers:
 * measuring the suggestions, fitting the width to the room, sizing rows and finding the scroll
 * offset. The widget is then shown on a headless page through PopupScene, where its size and the
 * row picked by a tap reveal the layout and the scroll position it really uses.
 */
#include "app/features/editor/completion_popup.h"

#include "app/features/editor/completion_popup_layout.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "toolkit/widgets/global_key.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using features::editor::CompletionSuggestion;

// Passing nullopt leaves the font size unset, which is how the tests reach the default size.
toolkit::TextStyle popupStyle(std::optional<double> size = 13.0)
{
    toolkit::TextStyle style;
    style.fontFamily = QStringLiteral("DejaVu Sans");
    style.fontSize = size;
    return style;
}

// Labels carry their own index, entry0 onwards, and have no detail or snippet.
std::vector<CompletionSuggestion> numbered(int count)
{
    std::vector<CompletionSuggestion> suggestions;
    for (int i = 0; i < count; ++i)
        suggestions.push_back({"entry" + std::to_string(i), std::nullopt, std::nullopt});
    return suggestions;
}

// The natural width is raised to at least 160 and then limited to the available width, so little
// room wins over the minimum: 120 available gives 120. Negative room gives 0. The label column is
// the width less 36, for example 160 - 36 = 124, and stops at 0.
TEST(CompletionPopupLayout, KeepsShortListsAt160OrTheAvailableWidth)
{
    const features::editor::CompletionPopupMeasure shortLabels =
        features::editor::measureCompletionPopup(features::editor::plainSuggestions({"a", "bb"}),
                                                 popupStyle());
    const features::editor::CompletionPopupMeasure wide = {{}, 300};
    struct Case {
        const char* name;
        // A reference, so the two measures above must stay named locals that outlive the table.
        const features::editor::CompletionPopupMeasure& measure;
        double available;
        double width;
    };
    const Case cases[] = {
        {"short labels", shortLabels, 400, 160},
        {"short labels, little room", shortLabels, 120, 120},
        {"wide content", wide, 400, 300},
        {"wide content, less room", wide, 250, 250},
        {"no room", wide, -5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const features::editor::CompletionPopupLayout layout =
            features::editor::layOutCompletionPopup(c.measure, c.available);
        EXPECT_EQ(layout.width, c.width);
        EXPECT_EQ(layout.labelColumn, std::max(0.0, c.width - 36));
    }
}

TEST(CompletionPopupLayout, MeasuresLabelsAndDetailsInWholePixels)
{
    const std::vector<CompletionSuggestion> suggestions = {
        {"cipher", std::string("aes-128-gcm and more"), std::nullopt},
        {"x", std::nullopt, std::nullopt},
        {"server", std::string(), std::nullopt},
    };
    const features::editor::CompletionPopupMeasure measure =
        features::editor::measureCompletionPopup(suggestions, popupStyle());
    ASSERT_EQ(measure.labelWidths.size(), 3u);
    // Rounding up changes nothing when the width is already a whole number.
    for (double width : measure.labelWidths)
        EXPECT_EQ(width, std::ceil(width));
    EXPECT_GT(measure.labelWidths[0], measure.labelWidths[1]);
    // The detail and its gap count; the empty detail adds nothing.
    const features::editor::CompletionPopupMeasure labelsOnly =
        features::editor::measureCompletionPopup(features::editor::plainSuggestions({"cipher"}),
                                                 popupStyle());
    // The 16 is the gap before the detail, and the detail text itself must add more than 60. A
    // label alone adds the same 36 that the layout takes off for its label column.
    EXPECT_GT(measure.naturalWidth, labelsOnly.naturalWidth + 16 + 60);
    EXPECT_EQ(labelsOnly.naturalWidth, measure.labelWidths[0] + 36);
}

// A style without a size is treated as 14, which gives the row height of 32 and a detail size of
// 14 * 0.85. Details are set at 0.85 of the text size, so 20 becomes 17.
TEST(CompletionPopupLayout, SizesRowsAndDetailsByTheTextStyle)
{
    EXPECT_EQ(features::editor::completionRowHeight(popupStyle(13)), 30);
    EXPECT_EQ(features::editor::completionRowHeight(popupStyle(20)), 44);
    EXPECT_EQ(features::editor::completionRowHeight(popupStyle(std::nullopt)), 32);
    EXPECT_DOUBLE_EQ(*features::editor::completionDetailStyle(popupStyle(20)).fontSize, 17);
    EXPECT_DOUBLE_EQ(*features::editor::completionDetailStyle(popupStyle(std::nullopt)).fontSize,
                     14 * 0.85);
    // A detail shows only with more than 16 left beside the label.
    EXPECT_TRUE(features::editor::completionDetailFits(100, 83));
    EXPECT_FALSE(features::editor::completionDetailFits(100, 84));
    EXPECT_FALSE(features::editor::completionDetailFits(100, 250));
}

// Row 8 ends at 8 * 30 + 30 = 270, and with the insets of 12 it needs an offset of 282 - 252 = 30.
// A row above the view is brought to its own top, so row 2 gives 60. The last row reaches 360, the
// largest offset, which is 20 * 30 + 12 - 252. A row already in view gives nullopt and the list
// stays put.
TEST(CompletionPopupLayout, ScrollsTheSelectionIntoViewWithTheListInsets)
{
    struct Case {
        const char* name;
        int index;
        double offset;
        std::optional<double> target;
    };
    // Rows of 30 in a viewport of 252 (8 rows and the insets), 20 rows in all.
    const Case cases[] = {
        {"visible", 3, 0, std::nullopt},
        {"below the last visible row", 8, 0, 8 * 30 + 30 + 12 - 252},
        {"far below", 15, 0, 15 * 30 + 30 + 12 - 252},
        {"above the first visible row", 2, 200, 60},
        {"clamped to the range", 19, 0, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(features::editor::completionScrollTarget(c.index, 30, c.offset, 252, 360),
                  c.target);
    }
}

// The popup on a kit page, with what it selects kept.
struct PopupScene {
    // Handed to the popup on every show, so that size() can find its render box; a show must
    // therefore come before size().
    toolkit::GlobalKey key;
    std::vector<int> picked;
    // Declared last and so destroyed first, while the key and the list that the popup's callback
    // writes to still exist.
    toolkit::HeadlessView view{QSizeF(500, 400)};

    // The Align inside the positioned box lets the popup be smaller than the box, so size()
    // reports the popup's own choice and not the 400 by 252 given to it.
    void show(std::vector<CompletionSuggestion> suggestions, std::optional<int> selected,
              toolkit::TextStyle style = popupStyle(), double available = 400)
    {
        features::editor::CompletionPopupDetails details;
        details.suggestions = std::move(suggestions);
        details.selectedIndex = selected;
        details.onSelected = [this](int index) { picked.push_back(index); };
        toolkit::Positioned::Edges edges;
        edges.left = 0;
        edges.top = 0;
        edges.width = available;
        edges.height = 252;
        lumiq::testing::showOnPage(
            view, std::make_shared<toolkit::Stack>(
                      std::vector<toolkit::ComponentPtr>{std::make_shared<toolkit::Positioned>(
                          edges, std::make_shared<toolkit::Align>(
                                     std::make_shared<features::editor::EditorCompletionPopup>(
                                         std::move(details), std::move(style), key.key()),
                                     toolkit::Alignment::topLeft))}));
    }
    [[nodiscard]] QSizeF size() const { return key.currentRenderBox()->size(); }
    // Taps the row at a height of the popup (which sits at 20, 20) and returns what it picked.
    int tapAt(double y)
    {
        // Cleared first, so a tap that hits no row returns -1 and not an earlier pick.
        picked.clear();
        view.tap(QPointF(20 + 60, 20 + y));
        view.pump();
        return picked.empty() ? -1 : picked.back();
    }
};

// The same scene is reused, so a width or row height kept from the previous list or style would
// show up. Two rows of 30 with the insets make 72, and two of 44 make 100. The last show has just
// 100 of room, less than the usual minimum of 160.
TEST(EditorCompletionPopup, MeasuresEveryNewListAndStyleAfresh)
{
    PopupScene scene;
    scene.show(features::editor::plainSuggestions({"a", "b"}), 0);
    EXPECT_EQ(scene.size(), QSizeF(160, 2 * 30 + 12));
    scene.show(features::editor::plainSuggestions({"a", "a-much-longer-label-than-before"}), 0);
    const double wider = scene.size().width();
    EXPECT_GT(wider, 160);
    scene.show(features::editor::plainSuggestions({"a", "a-much-longer-label-than-before"}), 0,
               popupStyle(20));
    EXPECT_GT(scene.size().width(), wider);
    EXPECT_EQ(scene.size().height(), 2 * 44 + 12);
    scene.show(features::editor::plainSuggestions({"a", "b"}), 0, popupStyle(), 100);
    EXPECT_EQ(scene.size().width(), 100);
}

TEST(EditorCompletionPopup, KeepsTheSelectedRowInView)
{
    PopupScene scene;
    scene.show(numbered(20), 0);
    // Rows start below the 6 inset; the 8th row is the last one in view.
    EXPECT_EQ(scene.tapAt(6 + 15), 0);
    EXPECT_EQ(scene.tapAt(6 + 7 * 30 + 15), 7);
    // Selecting row 12 scrolls to 12 * 30 + 30 + 12 - 252 = 150. The tap at 231 then falls at 231
    // + 150 - 6 = 375 in the rows, which is the middle of row 12.
    scene.show(numbered(20), 12);
    scene.view.pump();
    // Row 12's bottom and the insets end the view: it is the last whole row shown.
    EXPECT_EQ(scene.tapAt(252 - 6 - 15), 12);
    // Row 4 starts at 120, above the offset of 150, so the list moves back to 120. This relies on
    // the scroll position surviving a new show: from 0, row 4 would already be in view and the tap
    // would pick row 0.
    scene.show(numbered(20), 4);
    scene.view.pump();
    // Row 4 is now the first.
    EXPECT_EQ(scene.tapAt(6 + 15), 4);
}

} // namespace
