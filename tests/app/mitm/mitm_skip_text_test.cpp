#include "app/mitm/mitm_skip_text.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace {

using Reason = models::MitmModuleSkipReason;

TEST(MitmSkipText, SaysWhyALineWasNotUsed)
{
    const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    struct Case {
        Reason reason;
        const char* expected;
    };
    const Case cases[] = {
        {Reason::Section, "The [General] section is not supported"},
        {Reason::RelativeData, "The file this line names is not attached; use a URL or attach it"},
        {Reason::Policy, "Only the DIRECT and REJECT policies are supported"},
        {Reason::Jq, "jq rewrites are not supported"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(mitm::mitmSkipText(*messages, {"General", "loglevel = notify", c.reason}),
                  c.expected);
    }
}

} // namespace
