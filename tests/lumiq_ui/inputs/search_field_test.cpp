/*
 * Checks a search field through a headless view: real taps, key presses and pastes go in, and the
 * controller's text, the reported changes, focus, geometry and painted pixels come out. The
 * fixture owns the controller, the focus node and the view, and a test mounts the field with
 * show() before it sends input. Positions are worked out from the field's place on the page, so
 * its right edge lies at 20 + 240 = 260.
 */
#include "lumiq_ui/inputs/search_field.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/rendering/render_editable.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace lumiq {
namespace {

const GlyphPtr& magnifier()
{
    static const GlyphPtr kGlyph = std::make_shared<const Glyph>(
        Glyph{{std::make_shared<GlyphCircle>(GlyphRole::Line, 10.3, 10.3, 6.9)}});
    return kGlyph;
}

// A search field 240 wide at (20, 20) on the page.
class SearchScene : public ::testing::Test {
protected:
    // Overwrites the controller, focus node, glyph and change callback, so a test passes just the
    // options it is about, such as trailing or height.
    void show(SearchFieldOptions options = {})
    {
        options.controller = &controller;
        options.focusNode = &node;
        options.glyph = magnifier();
        options.onChanged = [this](const QString& text) { changes.push_back(text); };
        testing::showOnPage(
            view, toolkit::ConstrainedBox::sized(
                      240, std::nullopt, std::make_shared<SearchField>(std::move(options))));
    }
    void type(const QString& text)
    {
        // Sends one key press for each UTF-16 unit, so a character outside the basic plane would
        // arrive as two presses.
        for (const QChar c : text)
            view.pressKey(Qt::Key_unknown, {}, QString(c));
        view.advance(std::chrono::milliseconds(300));
    }
    // The text's box, in the view.
    [[nodiscard]] QRectF textBox()
    {
        auto* editable = testing::findRender<toolkit::RenderEditable>(view.root().renderView());
        return {editable->transformTo(nullptr).map(QPointF()), editable->size()};
    }
    // The height of the field: the outermost box below the page that is the field's width.
    [[nodiscard]] double fieldHeight()
    {
        // Climbs from the editable to the root and overwrites the height at each box exactly 240
        // wide, so the last match, the outermost, wins. The page is 300 wide and does not match.
        // The result is 0 if no box fits.
        toolkit::RenderObject* at =
            testing::findRender<toolkit::RenderEditable>(view.root().renderView());
        double height = 0;
        for (; at; at = at->parent()) {
            auto* box = dynamic_cast<toolkit::RenderBox*>(at);
            if (box && box->size().width() == 240)
                height = box->size().height();
        }
        return height;
    }

    // The field is given pointers to the controller and the node, so both stand before the view:
    // members are destroyed in reverse order and the view goes first.
    toolkit::TextEditingController controller;
    toolkit::FocusNode node{"search"};
    std::vector<QString> changes;
    toolkit::HeadlessView view{QSizeF(300, 120)};
};

TEST_F(SearchScene, TextBringsTheClearButtonWhichEmptiesTheFieldOnceAndKeepsFocus)
{
    show();
    // The end inset of 12 and the gap the input keeps from its outline.
    EXPECT_DOUBLE_EQ(textBox().right(), 20 + 240 - 12 - 4) << "no trailing part while empty";
    view.tap({120, 42});
    type("a");
    ASSERT_TRUE(node.hasFocus());
    EXPECT_LT(textBox().right(), 20 + 240 - 49);

    // Drops the report of the typed "a", so that the comparison below proves exactly one report,
    // of the empty text.
    changes.clear();
    view.tap({20 + 240 - 25, 42});
    view.advance(std::chrono::milliseconds(300));
    EXPECT_EQ(controller.text(), QString());
    EXPECT_EQ(changes, std::vector<QString>{QString()});
    EXPECT_TRUE(node.hasFocus());
    EXPECT_DOUBLE_EQ(textBox().right(), 20 + 240 - 12 - 4);
}

TEST_F(SearchScene, ATrailingPartIsFollowedByAGapWhileEmpty)
{
    show({.trailing = toolkit::ConstrainedBox::sized(30, 30)});
    // Counted from the right edge at 260: 4, the part's 30 and a gap of 8 leave the text ending at
    // 218.
    EXPECT_DOUBLE_EQ(textBox().right(), 20 + 240 - 4 - 30 - 8);
}

TEST_F(SearchScene, OnlyKeyboardFocusDrawsTheRing)
{
    const Argb primary = testing::kitTheme()->colorScheme().primary;
    show();
    view.tap({120, 42});
    view.advance(std::chrono::milliseconds(300));
    ASSERT_TRUE(node.hasFocus());
    EXPECT_EQ(view.render().pixel(140, 20), testing::kPage.argb());

    // Focus has to be given up first, so that it is the Tab key that brings it back.
    node.unfocus();
    view.pressKey(Qt::Key_Tab);
    view.advance(std::chrono::milliseconds(300));
    ASSERT_TRUE(node.hasFocus());
    const QImage ring = view.render();
    // Rows 20 and 21 are coloured and row 22 is page again: the ring is 2 thick and lies inside
    // the field's top edge.
    EXPECT_TRUE(testing::near(ring.pixel(140, 20), primary));
    EXPECT_TRUE(testing::near(ring.pixel(140, 21), primary));
    EXPECT_EQ(ring.pixel(140, 22), testing::kPage.argb());
}

TEST_F(SearchScene, HeightDefaultsToABarButtonAndPastesAreCutTo256)
{
    show();
    EXPECT_EQ(fieldHeight(), 44);
    show({.height = 48.0});
    EXPECT_EQ(fieldHeight(), 48);

    QGuiApplication::clipboard()->setText(QString(300, QChar('x')));
    view.tap({120, 42});
    view.pressKey(Qt::Key_V, Qt::ControlModifier);
    view.advance(std::chrono::milliseconds(300));
    EXPECT_EQ(controller.text().size(), 256);
}

} // namespace
} // namespace lumiq
