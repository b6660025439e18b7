#include "app/l10n/app_localization_delegate.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale_display_name.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace l10n {
namespace {

TEST(AppLocalizationDelegate, SupportsTheSevenLanguagesInOrder)
{
    std::vector<std::string> names;
    for (const Locale& locale : AppLocalizationDelegate::supportedLocales())
        names.push_back(locale.toString());
    EXPECT_EQ(names, (std::vector<std::string>{"en", "es", "fr", "ja", "ko", "ru", "zh_CN"}));
}

TEST(AppLocalizationDelegate, ComparesLanguagesOnly)
{
    struct Case {
        const char* name;
        Locale locale;
        bool expected;
    };
    const Case cases[] = {
        {"British English", {"en", std::nullopt, "GB"}, true},
        {"Mexican Spanish", {"es", std::nullopt, "MX"}, true},
        {"Chinese of Taiwan", {"zh", std::nullopt, "TW"}, true},
        {"Chinese without country", {"zh", std::nullopt, std::nullopt}, true},
        {"Brazilian Portuguese", {"pt", std::nullopt, "BR"}, false},
        {"German", {"de", std::nullopt, std::nullopt}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppLocalizationDelegate::isSupported(c.locale), c.expected);
    }
}

TEST(LocaleDisplayName, NamesSupportedLocalesInTheCurrentLanguage)
{
    const AppLocalizations words(test_support::messageRegistry());
    AppLocalizationDelegate::load(test_support::messageRegistry(), {"en", std::nullopt, "US"});
    EXPECT_EQ(localeDisplayName({"zh", std::nullopt, "CN"}, words), "Simplified Chinese");
    EXPECT_EQ(localeDisplayName({"es", std::nullopt, std::nullopt}, words), "Spanish");
    EXPECT_EQ(localeDisplayName({"de", std::nullopt, std::nullopt}, words), "de");
    EXPECT_EQ(localeDisplayName({"zh", std::nullopt, "TW"}, words), "zh_TW");

    AppLocalizationDelegate::load(test_support::messageRegistry(), {"zh", std::nullopt, "CN"});
    EXPECT_EQ(localeDisplayName({"zh", std::nullopt, "CN"}, words), "中文简体");
    EXPECT_EQ(localeDisplayName({"ja", std::nullopt, std::nullopt}, words), "日语");

    AppLocalizationDelegate::load(test_support::messageRegistry(),
                                  {"es", std::nullopt, std::nullopt});
    EXPECT_EQ(localeDisplayName({"en", std::nullopt, std::nullopt}, words), "Inglés");

    // Each language names itself in its own catalog.
    const std::pair<const char*, const char*> ownNames[] = {
        {"fr", "Français"}, {"ja", "日本語"}, {"ko", "한국어"}, {"ru", "Русский"}};
    for (const auto& [language, name] : ownNames) {
        AppLocalizationDelegate::load(test_support::messageRegistry(),
                                      {language, std::nullopt, std::nullopt});
        EXPECT_EQ(localeDisplayName({language, std::nullopt, std::nullopt}, words), name)
            << language;
    }
}

} // namespace
} // namespace l10n
