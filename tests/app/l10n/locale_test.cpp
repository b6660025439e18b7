/*
 * Checks how a locale setting is split at underscores into language, script and country, and which
 * settings give no locale.
 */
#include "app/l10n/locale.h"

#include <gtest/gtest.h>

namespace l10n {
namespace {

TEST(LocaleFromSetting, SplitsOneToThreeCodesAndLeavesTheRestToThePlatform)
{
    struct Case {
        const char* name;
        std::optional<std::string> setting;
        std::optional<Locale> expected;
    };
    // The second of two codes is the country, as CN in zh_CN; with three codes the second is the
    // script, as Hant in zh_Hant_TW.
    const Case cases[] = {
        {"language", "en", Locale{"en", {}, {}}},
        {"language and country", "zh_CN", Locale{"zh", {}, "CN"}},
        {"language, script and country", "zh_Hant_TW", Locale{"zh", "Hant", "TW"}},
        {"four codes", "a_b_c_d", std::nullopt},
        {"no setting", std::nullopt, std::nullopt},
        {"empty setting", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(localeFromSetting(c.setting), c.expected);
    }
}

} // namespace
} // namespace l10n
