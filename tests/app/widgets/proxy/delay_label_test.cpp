/*
 * Checks the colour and the English wording a delay gets at the boundaries between success,
 * warning and error, and that the shades differ between the light and dark default schemes.
 */
#include "app/widgets/proxy/delay_label.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include "lumiq_ui/hct/color_scheme.h"

#include <gtest/gtest.h>

namespace widgets {
namespace {

TEST(DelayLabel, SlowFromSixHundredFailedBelowOne)
{
    // Names a colour by its part in the scheme, since the actual value depends on the brightness
    // and is looked up per scheme below.
    enum class Role { Success, Warning, Error };
    struct Case {
        const char* name;
        std::int64_t delay;
        Role role;
        const char* text;
    };
    // Each boundary is tried from both sides: 0 and 1, 599 and 600. Of the negative values here -1
    // reads as a timeout, though it shares the error colour with 0 and -2.
    const Case cases[] = {
        {"zero", 0, Role::Error, "Failed"},          {"good", 1, Role::Success, "1 ms"},
        {"last good", 599, Role::Success, "599 ms"}, {"first slow", 600, Role::Warning, "600 ms"},
        {"timeout", -1, Role::Error, "Timeout"},     {"other failure", -2, Role::Error, "Failed"},
    };
    const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    for (const lumiq::Brightness brightness : {lumiq::Brightness::Light, lumiq::Brightness::Dark}) {
        const lumiq::ColorScheme& scheme = lumiq::defaultSchemeFor(brightness);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const lumiq::Argb expected = c.role == Role::Success   ? scheme.success()
                                         : c.role == Role::Warning ? scheme.warning()
                                                                   : scheme.error;
            EXPECT_EQ(delayColor(scheme, c.delay), expected);
            EXPECT_EQ(delayText(c.delay, *messages), c.text);
        }
    }
}

TEST(DelayLabel, ADarkSchemeGivesItsOwnShade)
{
    const lumiq::ColorScheme& light = lumiq::defaultSchemeFor(lumiq::Brightness::Light);
    const lumiq::ColorScheme& dark = lumiq::defaultSchemeFor(lumiq::Brightness::Dark);
    for (const std::int64_t delay : {100, 700, -1}) {
        SCOPED_TRACE(delay);
        EXPECT_NE(delayColor(light, delay), delayColor(dark, delay));
    }
    // The table test compares with the scheme's own colours, so it would still pass if two of them
    // were the same shade.
    EXPECT_NE(delayColor(light, 100), delayColor(light, 700));
    EXPECT_NE(delayColor(light, 700), delayColor(light, -1));
}

} // namespace
} // namespace widgets
