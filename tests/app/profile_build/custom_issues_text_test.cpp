/*
 * Checks the English sentence for each listed kind of profile issue and the way several sentences
 * are joined. customIssueText handles one issue; customIssuesText takes a list and adds bullets
 * when there is more than one.
 */
#include "app/profile_build/custom_issues_text.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace {

using models::CustomIssue;

TEST(CustomIssuesText, GivesEachIssueItsSentenceWithItsNames)
{
    const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    struct Case {
        CustomIssue issue;
        const char* expected;
    };
    // Names are inserted as given: lists are joined with a comma, loops with an arrow-like sign,
    // and an empty target leaves its sentence starting with a blank.
    const Case cases[] = {
        {CustomIssue::emptyName(), "The name is empty"},
        {CustomIssue::missingProxies({"a", "b"}), "These proxies or policies do not exist: a, b"},
        {CustomIssue::groupLoop({"G1", "G2", "G1"}),
         "Proxy groups reference each other in a loop: G1 \u203A G2 \u203A G1"},
        {CustomIssue::invalidFilter("G", "bad escape"), "G is not a valid regex: bad escape"},
        {CustomIssue::invalidPayload(models::RulePayloadError::Network),
         "Only tcp or udp is supported"},
        {CustomIssue::missingTarget(""), " is an invalid policy"},
        {CustomIssue::dialerLoop("A", "B"),
         "A dials through B, which leads back to A, so the dial loops"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.issue.toString());
        EXPECT_EQ(profile_build::customIssueText(*messages, c.issue), c.expected);
    }
    // No issues give an empty text, and one gives its bare sentence.
    EXPECT_EQ(profile_build::customIssuesText(*messages, {}), "");
    EXPECT_EQ(profile_build::customIssuesText(*messages, {CustomIssue::emptyName()}),
              "The name is empty");
    // Two issues become two bulleted lines with a line break between them and none at the end.
    EXPECT_EQ(profile_build::customIssuesText(
                  *messages, {CustomIssue::emptyName(), CustomIssue::missingDialer("d")}),
              "\u2022 The name is empty\n\u2022 The dialer proxy d does not exist");
}

} // namespace
