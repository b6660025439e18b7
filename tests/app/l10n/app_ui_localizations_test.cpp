/*
 * Loads one registry in English and then in Chinese, and checks that the UI texts follow the
 * application catalog each time. In both rounds the application delegate loads first and the UI
 * delegate second.
 */
#include "app/l10n/app_ui_localizations.h"

#include "app/l10n/app_localization_delegate.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace l10n {
namespace {

TEST(AppUiLocalizations, FollowsTheLocaleOfTheApplicationCatalog)
{
    const Locale english{"en", std::nullopt, "US"};
    const Locale chinese{"zh", std::nullopt, "CN"};

    AppLocalizationDelegate::load(test_support::messageRegistry(), english);
    const auto kitEnglish =
        AppUiLocalizationsDelegate::load(test_support::messageRegistry(), english);
    EXPECT_EQ(kitEnglish->close(), "Close");
    EXPECT_EQ(kitEnglish->showMore(), "Expand");
    EXPECT_EQ(kitEnglish->noSearchResults(), "No matching results");

    const auto app = AppLocalizationDelegate::load(test_support::messageRegistry(), chinese);
    const auto kit = AppUiLocalizationsDelegate::load(test_support::messageRegistry(), chinese);
    // The two loads must give different objects, since kitEnglish is still held when the registry
    // moves to Chinese.
    EXPECT_NE(kit, kitEnglish);
    EXPECT_NE(kit->close(), "Close");
    EXPECT_EQ(kit->close(), app->close());
    // A fresh AppLocalizations on the same registry shows that the agreement comes from the
    // registry's state and not from one particular object.
    EXPECT_EQ(kit->selectAll(), AppLocalizations(test_support::messageRegistry()).selectAll());
    EXPECT_EQ(kit->cancel(), app->cancel());
}

} // namespace
} // namespace l10n
