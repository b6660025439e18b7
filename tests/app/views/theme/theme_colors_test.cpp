/*
 * Checks the theme colour rules without drawing anything: edits of the colour list, the swatch
 * grid, the labels, and the section and sheet that turn a user's steps into stored settings. The
 * list edits map one set of theme settings to another and are checked in a table, while the
 * section is checked through what its container holds afterwards. Questions are passed in as
 * functions returning tasks, and the sheet hands its colour on through a callback. This lets a
 * test end the section before either of them reports back.
 */
#include "app/views/theme/custom_color_sheet.h"
#include "app/views/theme/theme_color_section.h"
#include "app/views/theme/theme_colors.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/providers/settings_holders.h"
#include "tests/support/await_task.h"
#include "tests/support/loaded_messages.h"

#include "reactive/container.h"
#include "reactive/shared_completer.h"

#include <gtest/gtest.h>

#include <memory>

namespace views::theme {
namespace {

using Colors = std::vector<models::ArgbColor>;
constexpr models::ArgbColor kBlue = models::kDefaultPrimaryColor;
constexpr models::ArgbColor kRed = 0xFFFF383C;
constexpr models::ArgbColor kGreen = 0xFF34C759;
constexpr models::ArgbColor kTeal = 0xFF00AAAA;

std::shared_ptr<const l10n::AppLocalizations> loadEnglish()
{
    return test_support::loadMessages(l10n::Locale{"en", std::nullopt, std::nullopt});
}

models::ThemeProps themeWith(std::optional<models::ArgbColor> selected, Colors colors)
{
    models::ThemeProps theme;
    theme.primaryColor = selected;
    theme.primaryColors = std::move(colors);
    return theme;
}

TEST(ThemeColors, EditsKeepTheListFreeOfDuplicatesAndTheSelectionValid)
{
    // In the merge case red is edited into green, which {blue, red, green} already lists: red
    // drops out, leaving {blue, green}, and the selection moves from red to green. The results are
    // computed while the table is built, before the loop compares them.
    const struct Case {
        const char* name;
        models::ThemeProps result;
        std::optional<models::ArgbColor> selected;
        Colors colors;
    } cases[] = {
        {"adding a listed colour only selects it",
         withAddedColor(themeWith(kBlue, {kBlue, kRed}), kRed),
         kRed,
         {kBlue, kRed}},
        {"adding a new colour appends it",
         withAddedColor(themeWith(std::nullopt, {kBlue}), kTeal),
         kTeal,
         {kBlue, kTeal}},
        {"editing into a listed colour merges and moves the selection",
         withEditedColor(themeWith(kRed, {kBlue, kRed, kGreen}), kRed, kGreen),
         kGreen,
         {kBlue, kGreen}},
        {"editing an unselected colour keeps the selection",
         withEditedColor(themeWith(kBlue, {kBlue, kRed}), kRed, kTeal),
         kBlue,
         {kBlue, kTeal}},
        {"editing a colour gone meanwhile changes nothing",
         withEditedColor(themeWith(kBlue, {kBlue}), kRed, kTeal),
         kBlue,
         {kBlue}},
        {"deleting the selected colour selects the blue",
         withoutColor(themeWith(kRed, {kBlue, kRed}), kRed),
         kBlue,
         {kBlue}},
        {"deleting the selected colour without the blue follows the system",
         withoutColor(themeWith(kRed, {kRed, kGreen}), kRed),
         std::nullopt,
         {kGreen}},
        {"deleting an unselected colour keeps the selection",
         withoutColor(themeWith(kGreen, {kBlue, kGreen}), kBlue),
         kGreen,
         {kGreen}},
        {"deleting the last colour leaves follow system",
         withoutColor(themeWith(kRed, {kRed}), kRed),
         std::nullopt,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result.primaryColor, c.selected);
        EXPECT_EQ(c.result.primaryColors, c.colors);
    }
}

TEST(ThemeColors, SwatchGridSpansTheCardWidth)
{
    // 94 and 93.9 lie on either side of the width at which a second column fits. A single column
    // has no neighbour, so its gap is 0.
    EXPECT_EQ(swatchGridFor(300), (SwatchGrid{6, 7}));
    EXPECT_EQ(swatchGridFor(94), (SwatchGrid{2, 6}));
    EXPECT_EQ(swatchGridFor(93.9), (SwatchGrid{1, 0}));
}

TEST(ThemeColors, LabelsSystemColourAndCheckMarkShade)
{
    const auto english = loadEnglish();
    EXPECT_EQ(swatchLabel(0xFF007AFF, *english), "#007AFF");
    EXPECT_EQ(swatchLabel(std::nullopt, *english), "Follow system");

    // With the last value absent, dark brightness gets the second value and light gets the first.
    const providers::DynamicColors onlyDark{0xFF111111, 0xFF222222, std::nullopt};
    EXPECT_EQ(systemColorFor(onlyDark, models::Brightness::Dark), 0xFF222222u);
    EXPECT_EQ(systemColorFor(onlyDark, models::Brightness::Light), 0xFF111111u);

    EXPECT_TRUE(isEstimatedLight(0xFFFFCC00));
    EXPECT_FALSE(isEstimatedLight(0xFF007AFF));
}

// Stands for a dialog that is answered at once, with nothing to wait for.
QCoro::Task<bool> answer(bool yes)
{
    co_return yes;
}

class ThemeColorSectionTest : public ::testing::Test {
protected:
    ThemeColorSectionTest() { loadEnglish(); }

    models::ThemeProps stored() { return container.read(providers::themeSettingProvider); }

    reactive::Container container;
    // Held by pointer so that a test can destroy it while its tasks and callbacks are still
    // pending. It is declared after the container it works on, so it goes first.
    std::unique_ptr<ThemeColorSection> section = std::make_unique<ThemeColorSection>(container);
};

TEST_F(ThemeColorSectionTest, ResetShowsOnceAnythingDiffersAndAsksFirst)
{
    EXPECT_FALSE(section->showsReset());
    section->chooseStyle(models::ColorStyle::Soft);
    EXPECT_TRUE(section->showsReset()) << "a changed style alone";
    // Moves the colour selection as well, so accepting the question has both the style and the
    // selection to put back.
    section->select(std::nullopt);

    // The question is awaited before anything is written, so a declined one must leave the changed
    // style in place.
    test_support::resultOf(section->reset([] { return answer(false); }));
    EXPECT_EQ(stored().colorStyle, models::ColorStyle::Soft) << "declined";
    test_support::resultOf(section->reset([] { return answer(true); }));
    EXPECT_FALSE(section->showsReset());
}

TEST_F(ThemeColorSectionTest, NothingIsWrittenOnceTheSectionIsGone)
{
    reactive::SharedCompleter<bool> dialog;
    // The order is the point here: the removal starts and waits for its answer, the add callback
    // is taken, and only then does the section go.
    auto removing = test_support::start(section->remove(kBlue, [&] { return dialog.future(); }));
    auto add = section->addOnConfirm();
    // This is the pointer's reset(), which destroys the section, not the section's own reset()
    // that asks a question.
    section.reset();
    dialog.complete(true);
    // Waits until the removal has run to its end. Checking earlier would pass merely because a
    // write had not happened yet.
    test_support::processUntil([&] { return removing->done; });
    add(kTeal);

    EXPECT_EQ(stored(), models::ThemeProps{}) << "the page closed before the dialog and sheet";
}

TEST_F(ThemeColorSectionTest, TheSheetHandsItsColourOnOnlyAfterClosing)
{
    CustomColorSheet sheet(section->colorToAddFrom(), section->addOnConfirm());
    EXPECT_EQ(sheet.hexText(), "007AFF");
    // Six digits in lower case are accepted and give an opaque colour: "00aaaa" becomes
    // 0xFF00AAAA.
    sheet.editHex("00aaaa");
    EXPECT_EQ(sheet.workingColor(), kTeal);
    // Confirming only settles that the colour is wanted; the callback runs from closed(), once the
    // sheet has left.
    sheet.confirm();
    EXPECT_EQ(stored().primaryColor, kBlue) << "the sheet is still closing";
    sheet.closed();
    EXPECT_EQ(stored().primaryColor, kTeal);
    EXPECT_EQ(stored().primaryColors.back(), kTeal);

    // A picked colour changes the sheet's own text, but without confirm() the edit callback is not
    // run when the sheet closes.
    CustomColorSheet dismissed(kRed, section->editOnConfirm(kRed));
    dismissed.pick(kGreen);
    dismissed.closed();
    EXPECT_EQ(dismissed.hexText(), "34C759");
    EXPECT_EQ(stored().primaryColors.size(), 9u) << "closed without Confirm";
}

} // namespace
} // namespace views::theme
