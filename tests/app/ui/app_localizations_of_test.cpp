/*
 * Checks how components reach the app's messages through the localizations scope: what a lookup
 * finds, when a reader rebuilds, and what happens where the messages are absent. A probe runs its
 * callback while it is built, so each test captures values during view.pump() and asserts on them
 * afterwards.
 */
#include "app/l10n/app_localizations.h"
#include "app/l10n/app_ui_localizations.h"
#include "app/l10n/enum_labels.h"
#include "app/ui/language_option_label.h"
#include "app/ui/localizations_scope.h"

#include "tests/support/build_probe.h"
#include "tests/support/loaded_messages.h"

#include "toolkit/host/headless_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace l10n {
namespace {

const Locale kEnglish{"en", std::nullopt, std::nullopt};
const Locale kChinese{"zh", std::nullopt, "CN"};

class AppLocalizationsOf : public ::testing::Test {
protected:
    // The scope is new on each call but the reader in it is the same object, so a further build
    // comes from the scope notifying its dependants, not from a changed child.
    void show(const Locale& locale, LocalizationsScope::Resources resources)
    {
        view.setContent(std::make_shared<LocalizationsScope>(locale, std::move(resources), reader));
        view.pump();
    }

    toolkit::HeadlessView view{{100, 100}};
    int builds = 0;
    std::string title;
    const toolkit::ComponentPtr reader =
        pelaxon::testing::probe([this](toolkit::BuildContext& context) {
            ++builds;
            title = requestFeedTitle(AppLocalizations::of(context), models::RequestFeed::Live);
        });
};

TEST_F(AppLocalizationsOf, ReadsTheMessagesOfTheNearestScopeAndRebuildsOnANewLoad)
{
    const auto english = test_support::loadMessages(kEnglish);
    show(kEnglish, LocalizationsScope::Resources().add(english));
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(title, "Running");

    // The same messages again: nothing to tell the dependants.
    show(kEnglish, LocalizationsScope::Resources().add(english));
    EXPECT_EQ(builds, 1);

    // A reload yields new messages for the same locale, and the readers follow them.
    show(kEnglish, LocalizationsScope::Resources().add(test_support::loadMessages(kEnglish)));
    // Locale and texts are equal to the last ones, yet the count goes from 1 to 2: the loaded
    // object decides, not the locale.
    EXPECT_EQ(builds, 2);

    show(kChinese, LocalizationsScope::Resources().add(test_support::loadMessages(kChinese)));
    EXPECT_EQ(builds, 3);
    EXPECT_NE(title, "Running");
    // The expected text is read from the message registry rather than spelt out; the check before
    // it rules out that both are still English.
    EXPECT_EQ(title, AppLocalizations(test_support::messageRegistry()).running());
}

TEST_F(AppLocalizationsOf, MaybeOfIsNullWhereNoScopeHoldsTheMessages)
{
    const auto english = test_support::loadMessages(kEnglish);
    // Both pointers start out non-null, so a probe that never ran could not pass the nullptr
    // checks.
    const AppLocalizations* withoutScope = english.get();
    const AppLocalizations* kitWordsOnly = english.get();
    view.setContent(pelaxon::testing::probe([&](toolkit::BuildContext& context) {
        withoutScope = AppLocalizations::maybeOf(context);
        // The same lookup throws through of() where maybeOf() gives null.
        EXPECT_THROW((void)AppLocalizations::of(context), std::logic_error);
    }));
    view.pump();
    EXPECT_EQ(withoutScope, nullptr);

    // This scope does hold a resource, one wrapping the English messages, but under another type.
    // The lookup goes by type, so it must not count.
    view.setContent(std::make_shared<LocalizationsScope>(
        kEnglish,
        LocalizationsScope::Resources().add(std::make_shared<const AppUiLocalizations>(english)),
        pelaxon::testing::probe([&](toolkit::BuildContext& context) {
            kitWordsOnly = AppLocalizations::maybeOf(context);
            // Shows the scope itself was reached, so the null beside it means a missing type and
            // not a missing scope.
            EXPECT_NE(LocalizationsScope::resourceOf<AppUiLocalizations>(context), nullptr);
        })));
    view.pump();
    EXPECT_EQ(kitWordsOnly, nullptr);
}

TEST_F(AppLocalizationsOf, LabelsTheLanguageOptionsThroughTheScope)
{
    std::vector<std::string> labels;
    const auto english = test_support::loadMessages(kEnglish);
    view.setContent(std::make_shared<LocalizationsScope>(
        kEnglish, LocalizationsScope::Resources().add(english),
        pelaxon::testing::probe([&](toolkit::BuildContext& context) {
            // No locale reads as "Default". The Chinese option is named in English because the
            // label follows the scope's messages, not the option's own language.
            labels = {languageOptionLabel(context, std::nullopt),
                      languageOptionLabel(context, kChinese)};
        })));
    view.pump();
    EXPECT_EQ(labels, (std::vector<std::string>{"Default", "Simplified Chinese"}));
}

} // namespace
} // namespace l10n
