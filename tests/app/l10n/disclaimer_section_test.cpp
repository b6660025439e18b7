/*
 * Builds the disclaimer sections from loaded messages and checks their number, order, titles and
 * content, first in English and then in Chinese. Each test loads its own messages and passes them
 * to disclaimerSections, so the language comes from the messages alone.
 */
#include "app/l10n/disclaimer_section.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace l10n {
namespace {

TEST(DisclaimerSections, TenSectionsInReadingOrder)
{
    const auto messages = test_support::loadMessages({"en", std::nullopt, std::nullopt});
    const std::vector<DisclaimerSection> sections = disclaimerSections(*messages);

    // Ends the test before the fixed indexes below could run past a shorter list.
    ASSERT_EQ(sections.size(), 10u);
    std::vector<std::string> titles;
    for (const DisclaimerSection& section : sections)
        titles.push_back(section.title);
    EXPECT_EQ(titles, (std::vector<std::string>{
                          "Nature of the software", "About use", "Your responsibility",
                          "Third-party content", "No warranty", "Limitation of liability",
                          "Data collection and privacy", "Open-source license",
                          "Changes to this statement", "Relation to the open-source license"}));
    // The first section joins two messages with a blank line. Taking the expected text from the
    // accessors checks the joining without repeating the wording.
    EXPECT_EQ(sections[0].content, messages->disclaimerSoftwareContent() + "\n\n" +
                                       messages->disclaimerNoServiceStatement());
    EXPECT_EQ(sections[8].content, "This statement may be revised in later releases; each "
                                   "release carries the version that applies to it.");
}

TEST(DisclaimerSections, FollowTheCurrentLanguage)
{
    const auto messages = test_support::loadMessages({"zh", std::nullopt, "CN"});
    const std::vector<DisclaimerSection> sections = disclaimerSections(*messages);
    ASSERT_EQ(sections.size(), 10u);
    EXPECT_EQ(sections[0].title, "软件性质");
    // The leading line breaks show that the statement stands as a paragraph of its own.
    EXPECT_TRUE(sections[0].content.ends_with("\n\n" + messages->disclaimerNoServiceStatement()));
}

} // namespace
} // namespace l10n
