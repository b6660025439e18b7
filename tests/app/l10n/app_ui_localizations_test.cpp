#include "app/l10n/app_ui_localizations.h"

#include "app/l10n/app_localization_delegate.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"

#include <gtest/gtest.h>

namespace l10n {
namespace {

TEST(AppUiLocalizations, FollowsTheLocaleOfTheApplicationCatalog)
{
    const Locale english{"en", std::nullopt, "US"};
    const Locale chinese{"zh", std::nullopt, "CN"};

    AppLocalizationDelegate::load(english);
    const auto kitEnglish = AppUiLocalizationsDelegate::load(english);
    EXPECT_EQ(kitEnglish->close(), "Close");
    EXPECT_EQ(kitEnglish->showMore(), "Expand");
    EXPECT_EQ(kitEnglish->noSearchResults(), "No matching results");

    const auto app = AppLocalizationDelegate::load(chinese);
    const auto kit = AppUiLocalizationsDelegate::load(chinese);
    EXPECT_NE(kit, kitEnglish);
    EXPECT_NE(kit->close(), "Close");
    EXPECT_EQ(kit->close(), app->close());
    EXPECT_EQ(kit->selectAll(), AppLocalizations::current()->selectAll());
    EXPECT_EQ(kit->cancel(), app->cancel());
}

} // namespace
} // namespace l10n
