#include "app/widgets/palette/color_picks.h"
#include "app/widgets/palette/hex_color_input.h"
#include "app/widgets/palette/palette.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/ui/localizations_scope.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/stateless_component.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace widgets {
namespace {

using std::chrono::milliseconds;

// The picker sits at (20, 20), 360 wide: the segments take the top 44 pixels, the grid starts
// 16 below them and is 300 high.
constexpr double kPaletteLeft = 20;
constexpr double kGridTop = 80;
constexpr double kGridWidth = 360;
constexpr double kGridHeight = 300;

// Hands out the render box of its child once built.
class PaletteBoxOf final : public toolkit::StatelessComponent {
public:
    PaletteBoxOf(toolkit::BuildContext** context, toolkit::ComponentPtr child)
        : m_context(context), m_child(std::move(child))
    {}
    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        *m_context = &context;
        return m_child;
    }

private:
    toolkit::BuildContext** m_context;
    toolkit::ComponentPtr m_child;
};

toolkit::ComponentPtr paletteInEnglish(toolkit::ComponentPtr content)
{
    auto words =
        std::make_shared<const l10n::AppLocalizations>(std::make_shared<l10n::MessageRegistry>());
    return std::make_shared<l10n::LocalizationsScope>(
        l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
        std::move(content));
}

class PaletteViews : public ::testing::Test {
protected:
    void showPalette()
    {
        view.setContent(paletteInEnglish(lumiq::testing::onPage(
            {kPaletteLeft, 20},
            toolkit::ConstrainedBox::sized(
                kGridWidth, std::nullopt,
                std::make_shared<PaletteBoxOf>(&palette, std::make_shared<Palette>(color))))));
        view.pump();
        view.advance(milliseconds(300));
    }

    [[nodiscard]] double paletteHeight() const
    {
        return dynamic_cast<toolkit::RenderBox*>(palette->findRenderObject())->size().height();
    }

    // The segments are Grid, Spectrum and Sliders, a third of the width each.
    void choose(int segment) { view.tap({kPaletteLeft + kGridWidth / 6 * (2 * segment + 1), 42}); }

    // Outlives the view, whose picker listens to it.
    toolkit::ValueNotifier<lumiq::Argb> color{0xFF336699};
    toolkit::HeadlessView view{{400, 760}};
    toolkit::BuildContext* palette = nullptr;
};

TEST_F(PaletteViews, SwitchingTheWayEasesTheHeightOver250MillisecondsThenRests)
{
    showPalette();
    EXPECT_TRUE(view.isIdle());
    const double grid = paletteHeight();
    EXPECT_DOUBLE_EQ(grid, 44 + 16 + kGridHeight);

    choose(2);
    // Millisecond by millisecond on the virtual clock until nothing is left to run.
    std::vector<double> heights{grid};
    while (!view.isIdle() && heights.size() < 1000) {
        view.advance(milliseconds(1));
        heights.push_back(paletteHeight());
    }
    const double sliders = heights.back();
    ASSERT_LT(sliders, grid);
    const auto leaves = std::find_if(heights.begin(), heights.end(),
                                     [grid](double height) { return height != grid; });
    const auto arrives = std::find(heights.begin(), heights.end(), sliders);
    // Within a frame of 250 ms from the last moment at the grid's height to the first at the
    // sliders', shrinking all the way.
    EXPECT_NEAR(double(arrives - leaves + 1), 250, 17);
    EXPECT_TRUE(std::is_sorted(heights.rbegin(), heights.rend()));
    EXPECT_TRUE(view.isIdle()) << "a resting palette schedules nothing";
}

TEST_F(PaletteViews, GridPicksTheSwatchUnderThePointerAndItsEdgeWhenDraggedOut)
{
    showPalette();
    const auto& rows = colorGridRows();
    const double cellWidth = kGridWidth / 12;
    const double cellHeight = kGridHeight / 10;
    const QPointF topLeft(kPaletteLeft + cellWidth / 2, kGridTop + cellHeight / 2);
    const QPointF topRight(kPaletteLeft + kGridWidth - cellWidth / 2, kGridTop + cellHeight / 2);
    view.tap(topLeft);
    EXPECT_EQ(color.value(), 0xFFFFFFFFu) << "the top-left swatch is white";
    view.tap(topRight);
    EXPECT_EQ(color.value(), 0xFF000000u) << "the top-right swatch is black";

    const QPointF inside(kPaletteLeft + cellWidth * 3.5, kGridTop + cellHeight * 2.5);
    view.pointerDown(inside);
    EXPECT_EQ(color.value(), rows[2][3]);
    view.pointerMove(inside + QPointF(0, 60));
    view.pointerMove(inside + QPointF(0, 400));
    EXPECT_EQ(color.value(), rows[9][3]) << "below the grid picks its last row";
    view.pointerMove({-40, kGridTop + 400});
    EXPECT_EQ(color.value(), rows[9][0]);
    view.pointerUp({-40, kGridTop + 400});
}

TEST_F(PaletteViews, SpectrumPicksAlongItsEdgesAndFollowsAColourFromOutside)
{
    showPalette();
    choose(1);
    view.advance(milliseconds(300));
    const double spectrumHeight = kGridWidth / 1.2;
    const QPointF centre(kPaletteLeft + kGridWidth / 2, kGridTop + spectrumHeight / 2);
    view.pointerDown(centre);
    EXPECT_EQ(color.value(),
              spectrumPick(kGridWidth / 2, spectrumHeight / 2, kGridWidth, spectrumHeight).color);
    view.pointerMove(centre - QPointF(0, 300));
    EXPECT_EQ(color.value(), 0xFFFFFFFFu) << "the top is white whatever the hue";
    view.pointerMove(centre + QPointF(0, 300));
    EXPECT_EQ(color.value(), 0xFF000000u) << "the bottom is black";
    view.pointerUp(centre + QPointF(0, 300));

    // A colour from outside moves the marker to its hue and lightness: green's, a third across
    // and halfway down.
    color.setValue(0xFF00FF00);
    view.advance(milliseconds(300));
    EXPECT_EQ(color.value(), 0xFF00FF00u);
    const QImage picture = view.render();
    const QPoint marker((kPaletteLeft + kGridWidth / 3), int(kGridTop + spectrumHeight / 2));
    EXPECT_EQ(picture.pixel(marker), 0xFF00FF00u) << "the marker's inner disc";
    EXPECT_EQ(picture.pixel(marker + QPoint(12, 0)), 0xFFFFFFFFu) << "its white ring";
    EXPECT_TRUE(view.isIdle());
}

// The first node below `node` of the role, depth first.
QAccessibleInterface* findFieldRole(QAccessibleInterface* node, QAccessible::Role role)
{
    if (!node)
        return nullptr;
    if (node->role() == role)
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* found = findFieldRole(node->child(i), role))
            return found;
    return nullptr;
}

class HexInput : public ::testing::Test {
protected:
    void show(lumiq::Argb shown)
    {
        view.setContent(paletteInEnglish(lumiq::testing::onPage(
            {20, 20}, toolkit::ConstrainedBox::sized(
                          200, std::nullopt,
                          std::make_shared<HexColorInput>(
                              shown, [this](lumiq::Argb picked) { calls.push_back(picked); })))));
        view.pump();
    }

    [[nodiscard]] QString text()
    {
        view.pump();
        QAccessibleInterface* field =
            findFieldRole(view.accessibleRoot(), QAccessible::EditableText);
        return field ? field->text(QAccessible::Value) : QString("<no field>");
    }

    void focusAndClear()
    {
        view.tap({100, 42});
        view.pressKey(Qt::Key_A, Qt::ControlModifier);
        view.pressKey(Qt::Key_Backspace);
    }

    toolkit::HeadlessView view{{260, 120}};
    std::vector<lumiq::Argb> calls;
};

TEST_F(HexInput, CallsOnlyOnceSixDigitsSpellAColourAndShowsThemInUpperCase)
{
    show(0x80FF8800);
    EXPECT_EQ(text(), "FF8800") << "alpha is not written";
    focusAndClear();
    for (const QString digit : {"1", "a", "2", "b", "3"})
        view.pressKey(digit == "a" || digit == "b" ? Qt::Key_A + (digit == "b") : Qt::Key_0, {},
                      digit);
    EXPECT_TRUE(calls.empty()) << "five digits call nothing";
    view.pressKey(Qt::Key_C, {}, "c");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], 0xFF1A2B3Cu);
    EXPECT_EQ(text(), "1A2B3C");
    view.pressKey(Qt::Key_D, {}, "d");
    EXPECT_EQ(text(), "1A2B3C") << "a seventh digit is refused";
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(HexInput, PastedTextKeepsOnlyItsDigits)
{
    show(0xFF000000);
    focusAndClear();
    QGuiApplication::clipboard()->setText("#1a2b3c");
    view.pressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text(), "1A2B3C");
    EXPECT_EQ(calls, std::vector<lumiq::Argb>{0xFF1A2B3C});
}

TEST_F(HexInput, FollowsTheHostsColourUnlessItsTextAlreadySpellsIt)
{
    show(0xFF000000);
    show(0xFF123456);
    EXPECT_EQ(text(), "123456");
    focusAndClear();
    for (const char digit : std::string("abcdef"))
        view.pressKey(Qt::Key_A + (digit - 'a'), {}, QString(QChar(digit)));
    ASSERT_EQ(calls, std::vector<lumiq::Argb>{0xFFABCDEF});
    // The host echoes the colour back; the text, with its caret, stays as typed.
    show(0xFFABCDEF);
    EXPECT_EQ(text(), "ABCDEF");
    EXPECT_EQ(calls.size(), 1u) << "a colour from the host is not reported back";
}

} // namespace
} // namespace widgets
