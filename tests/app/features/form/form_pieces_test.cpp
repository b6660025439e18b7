/*
 * Exercises the parts a form page is made of: label rows, toggles, the confirm button, the error
 * banner, the secret field and the entry button. Each test builds a page from local variables
 * captured by reference, acts on it through taps or rebuilds, then reads boxes, tooltips or
 * counters. Layout claims are checked as relations between boxes, so they do not depend on exact
 * font sizes. Pages that animate without end are advanced frame by frame, because waiting for them
 * to settle would not finish.
 */
#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/features/form/form_row_text_field.h"

#include "app/ui/list_section.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/error_banner.h"
#include "lumiq_ui/indicators/loading.h"

#include "tests/app/features/form/form_page_stage.h"

#include "toolkit/widgets/editable_text.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <gtest/gtest.h>

namespace features::form {
namespace {

using testing::FormStage;
using toolkit::ComponentPtr;

const QString kLongLabel = "A label long enough to wrap when it may take only half of the row";

// Called anew on every rebuild, so it takes its parts by value and moves them into the page. The
// defaults give an idle page with no error and a submit that does nothing.
ComponentPtr page(
    std::vector<ComponentPtr> children, std::optional<QString> error = {}, bool loading = false,
    std::function<void()> onSubmit = [] {})
{
    return std::make_shared<FormPage>(FormPageOptions{.title = "Form",
                                                      .onSubmit = std::move(onSubmit),
                                                      .error = std::move(error),
                                                      .loading = loading,
                                                      .children = std::move(children)});
}

ComponentPtr section(std::vector<ComponentPtr> rows)
{
    return ui::buildListSection(std::move(rows));
}

TEST(FormRow, ALabelKeepsToHalfTheRowBesideAnInputAndTakesTheRowAlone)
{
    for (const bool withInput : {true, false}) {
        SCOPED_TRACE(withInput ? "with an input" : "alone");
        FormRowOptions options;
        // The trailing widget is what counts as an input. In the second round it stays unset, and
        // the label may then use the whole row.
        if (withInput)
            options.trailing = std::make_shared<toolkit::Text>("value");
        FormStage stage(
            [&] { return page({section({std::make_shared<FormRow>(kLongLabel, options)})}); });
        // The lookup goes by the paragraph's source text, which stays the same when a label wraps
        // or is cut. Only the width and height checks below can tell those apart.
        const std::optional<QRectF> label = stage.textBox(kLongLabel);
        ASSERT_TRUE(label);
        // The label's share is taken from the row's content width, which is narrower still.
        const double half =
            (FormStage::boxOf(*stage.find<FormRow>()).width() - FormRow::kInputGap) / 2;
        if (withInput) {
            EXPECT_LE(label->width(), half);
            // Two lines: the label wrapped instead of being cut to one.
            EXPECT_GT(label->height(), 1.5 * stage.textBox("value")->height());
            EXPECT_LT(label->right() + FormRow::kInputGap, stage.textBox("value")->left());
        } else {
            // The same label alone grows past the half it was held to, so the limit comes from the
            // input and not from the label's own width.
            EXPECT_GT(label->width(), half);
        }
    }
}

TEST(FormRow, ATapAnywhereOnAToggleRowFlipsItsSwitch)
{
    bool value = false;
    std::vector<bool> changes;
    FormStage stage([&] {
        return page({section({FormRow::toggle("Allow LAN", value, [&](bool next) {
            changes.push_back(next);
            value = next;
        })})});
    });
    // The tap lands on the label, away from the switch, which is what makes the whole row the
    // target.
    stage.tapText("Allow LAN");
    // The row receives the value when the page is built, so the change to true reaches it only
    // through a rebuild. The second tap then reports false.
    stage.rebuild();
    stage.tester.pumpAndSettle();
    stage.tapText("Allow LAN");
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST(FormPage, ABusyConfirmButtonShowsProgressAndIgnoresPresses)
{
    for (const bool loading : {false, true}) {
        SCOPED_TRACE(loading ? "loading" : "idle");
        int submits = 0;
        // A loading page gets a single first frame, since its indicator would keep a settle
        // waiting forever.
        FormStage stage([&] { return page({}, std::nullopt, loading, [&] { ++submits; }); },
                        testing::kFormStageSize,
                        loading ? test_support::AfterTap::Frame : test_support::AfterTap::Settle);
        toolkit::Element* confirm = stage.find<lumiq::IconButton>(
            [](const lumiq::IconButton& button) { return button.options().tooltip == "Save"; });
        ASSERT_TRUE(confirm);
        // The indicator must be there exactly when the page is loading, so one comparison covers
        // both rounds.
        EXPECT_EQ(loading, stage.find<lumiq::ActivityIndicator>() != nullptr);
        // The button keeps its tooltip while busy and is still found and tapped. Zero submits
        // therefore means that the press was ignored, not that it missed.
        stage.view.tap(FormStage::boxOf(*confirm).center());
        // A busy button's indicator turns without end: a frame, as it never settles.
        stage.tester.pump();
        EXPECT_EQ(submits, loading ? 0 : 1);
    }
}

TEST(FormPage, AnErrorBannerGrowsUnderTheRowsWithoutMovingThemAndStaysInSight)
{
    struct Case {
        const char* name;
        int rows;
    };
    // One row leaves most of the 700 window empty, while 40 rows overflow it. The banner has to
    // behave alike in both.
    const Case cases[] = {{"short form", 1}, {"form longer than the window", 40}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The page callback captures this by reference, so setting or clearing it takes effect at
        // the next rebuild.
        std::optional<QString> error;
        std::vector<ComponentPtr> rows;
        for (int at = 0; at < row.rows; ++at)
            rows.push_back(std::make_shared<FormRow>(QString("Row %1").arg(at)));
        FormStage stage([&] { return page({section(rows)}, error); });
        const double restingTop = stage.textBox("Row 0")->top();
        // Returns -1 when there is no banner, so a missing one fails the comparison with zero
        // instead of dereferencing null.
        const auto bannerHeight = [&stage] {
            toolkit::Element* banner = stage.find<lumiq::ErrorBanner>();
            return banner ? FormStage::boxOf(*banner).height() : -1.0;
        };

        error = "The name is empty";
        stage.rebuild();
        // Stops partway through the growth. The height read here must lie strictly between zero
        // and the settled height, which a banner that appears at once would fail.
        stage.advance(std::chrono::milliseconds(150));
        const double halfway = bannerHeight();
        // Checked in mid-animation as well as at the end, so a row that jumps and then returns is
        // caught too.
        EXPECT_DOUBLE_EQ(stage.textBox("Row 0")->top(), restingTop);
        stage.tester.pumpAndSettle();
        EXPECT_GT(halfway, 0);
        EXPECT_LT(halfway, bannerHeight());
        EXPECT_DOUBLE_EQ(stage.textBox("Row 0")->top(), restingTop);
        const QRectF message = *stage.textBox("The name is empty");
        EXPECT_GT(message.top(), stage.textBox("Row 0")->bottom());
        // For the 40-row form this is the telling check: the message stays inside the window
        // although the last row lies far below it.
        EXPECT_LE(message.bottom(), testing::kFormStageSize.height());

        error.reset();
        stage.rebuild();
        stage.tester.pumpAndSettle();
        EXPECT_DOUBLE_EQ(stage.textBox("Row 0")->top(), restingTop);
        // At rest the page waits on nothing.
        EXPECT_TRUE(stage.view.isIdle());
    }
}

TEST(FormRowSecretTextField, StartsHiddenAndOnePressShowsTheText)
{
    // Outlives the stage, because the field holds only a pointer to it.
    toolkit::TextEditingController controller("hunter2");
    FormStage stage([&] {
        return page({section({std::make_shared<FormRow>(
            "Password",
            FormRowOptions{.trailing = std::make_shared<FormRowSecretTextField>(
                               FormRowSecretTextFieldOptions{.controller = &controller})})})});
    });
    // The tooltip names what the next press will do, so "Show password" is present while the text
    // is hidden and "Hide password" while it is visible.
    const auto eye = [&stage](const QString& tooltip) {
        return stage.find<lumiq::IconButton>([&tooltip](const lumiq::IconButton& button) {
            return button.options().tooltip == tooltip;
        });
    };
    // Looked up again on each use, since a press may rebuild the field and an element kept from
    // before could be stale. The search is by EditableText, so the casts on its component hold.
    const auto field = [&stage] { return stage.find<toolkit::EditableText>(); };
    ASSERT_TRUE(eye("Show password"));
    ASSERT_TRUE(field());
    EXPECT_TRUE(
        static_cast<const toolkit::EditableText&>(field()->component()).options().obscureText);

    stage.view.tap(FormStage::boxOf(*eye("Show password")).center());
    stage.tester.pumpAndSettle();
    EXPECT_TRUE(eye("Hide password"));
    EXPECT_FALSE(eye("Show password"));
    EXPECT_FALSE(
        static_cast<const toolkit::EditableText&>(field()->component()).options().obscureText);
}

TEST(EntryButton, AddsOrRemovesWithItsTooltip)
{
    int adds = 0;
    int removes = 0;
    // The flag picks which of the two tooltips a button carries, and the loop below finds the
    // buttons by them.
    FormStage stage([&] {
        return page({section({
            std::make_shared<FormRow>(
                "Extra",
                FormRowOptions{.leading = std::make_shared<EntryButton>([&] { ++adds; }, true)}),
            std::make_shared<FormRow>(
                "Kept", FormRowOptions{.leading = std::make_shared<EntryButton>([&] { ++removes; },
                                                                                false)}),
        })});
    });
    for (const QString tooltip : {"Add", "Remove"}) {
        toolkit::Element* button = stage.find<lumiq::IconButton>(
            [&tooltip](const lumiq::IconButton& b) { return b.options().tooltip == tooltip; });
        ASSERT_TRUE(button) << tooltip.toStdString();
        stage.view.tap(FormStage::boxOf(*button).center());
        stage.tester.pumpAndSettle();
    }
    // Two presses in all, one per counter, so neither button fires twice or sets off its neighbour
    // as well.
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(removes, 1);
}

} // namespace
} // namespace features::form
