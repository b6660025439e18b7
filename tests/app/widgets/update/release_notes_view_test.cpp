/*
 * Shows release notes on a small stage and reads back the paragraph that was drawn. A release body
 * can carry its changes twice: as JSON inside an HTML comment, and as a hyphen list between two
 * markers. The tests check that the JSON wins when usable, that the list takes its place
 * otherwise, and that a warning is given when the JSON can't be used. A second test looks at the
 * styles of the single runs of text.
 */
#include "app/widgets/update/release_notes_view.h"

#include "tests/app/ui/small_view_stage.h"

#include <gtest/gtest.h>

namespace widgets {
namespace {

using ui::testing::SmallViewStage;

// A release body as it is published: the hyphen list for readers of the page, and the
// changelog the program reads embedded in a comment.
std::string releaseBody(const std::string& groups)
{
    // The groups argument is pasted in as a JSON array, so it must be valid JSON itself. The list
    // holds "listed", a word absent from the JSON, which makes it plain which of the two sources
    // was shown.
    return "<!-- pelaxon:changelog:begin -->\n- listed\n<!-- pelaxon:changelog:end -->\n"
           "<!-- pelaxon:changelog:json\n"
           R"({"schemaVersion": 2, "versions": [{"version": "2.1.0", "tag": "v2.1.0", "groups": )" +
           groups + "}]}\n-->";
}

// Returns null unless the stage shows exactly one text, so callers check the pointer before they
// read the paragraph.
const toolkit::RenderParagraph* shownNotes(SmallViewStage& stage,
                                           const std::optional<std::string>& body,
                                           models::ChangelogWarning warn = {})
{
    stage.show(std::make_shared<ReleaseNotesView>(presentation::ReleaseNotes{"v2.1.0", body},
                                                  std::move(warn)));
    const std::vector<QString> texts = stage.texts();
    return texts.size() == 1 ? stage.paragraph(texts.front()) : nullptr;
}

TEST(ReleaseNotesView, ShowsTheEmbeddedChangelogStyledByKindOrElseTheListedItems)
{
    struct Case {
        const char* name;
        std::optional<std::string> body;
        QString text;
        std::size_t warnings = 0;
    };
    // Headings appear only for groups that are known and have entries: feat is empty and chore is
    // unknown, so neither shows. In the fallback, "outside" stands before the begin marker and is
    // left out, while the nested item loses its indent. A body with no changelog, or no body at
    // all, leaves the tag alone and gives no warning.
    const Case cases[] = {
        {"breaking and fix groups; empty and unknown groups are left out",
         releaseBody(R"([{"type": "breaking", "entries": [{"id": "1", "text": "a"}]},
                        {"type": "feat", "entries": []},
                        {"type": "chore", "entries": [{"id": "2", "text": "hidden"}]},
                        {"type": "fix", "entries": [{"id": "3", "text": "b"},
                                                    {"id": "4", "text": "c"}]}])"),
         "v2.1.0 \n\nBreaking changes\n• a\n\nBug fixes\n• b\n• c\n"},
        {"no usable changelog: the section's items",
         "- outside\n<!-- pelaxon:changelog:begin -->\n- listed\n  - nested\n"
         "<!-- pelaxon:changelog:end -->\n<!-- pelaxon:changelog:json {\"schemaVersion\": 1} -->",
         "v2.1.0 \n\n- listed \n- nested \n", 1},
        {"no hyphen lines", "Only prose.", "v2.1.0 \n\n"},
        {"no body", std::nullopt, "v2.1.0 \n\n"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A new stage for each case keeps the text of the one before out of the count of texts.
        SmallViewStage stage;
        std::vector<std::string> warnings;
        const toolkit::RenderParagraph* notes = shownNotes(
            stage, row.body, [&warnings](const std::string& line) { warnings.push_back(line); });
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(notes->text().toPlainText(), row.text);
        EXPECT_EQ(warnings.size(), row.warnings) << "an unusable changelog is reported";
    }
}

TEST(ReleaseNotesView, HeadingsStandOutBreakingOnesInTheErrorColour)
{
    SmallViewStage stage;
    const toolkit::RenderParagraph* notes = shownNotes(
        stage, releaseBody(R"([{"type": "breaking", "entries": [{"id": "1", "text": "a"}]},
                               {"type": "fix", "entries": [{"id": "2", "text": "b"}]}])"));
    ASSERT_NE(notes, nullptr);
    const lumiq::ColorScheme scheme = lumiq::testing::kitTheme()->colorScheme();
    std::map<QString, toolkit::TextStyle> styles;
    for (const toolkit::TextSpan::Run& run : notes->text().runs())
        styles[run.text] = run.style;
    // The five runs are the tag, two headings and two entries. The map is keyed by text, so equal
    // runs would merge and lower the count. Check it before the lookups, because operator[] makes
    // a default style for a missing key.
    ASSERT_EQ(styles.size(), 5u);
    EXPECT_EQ(styles["\nBreaking changes\n"].color, toolkit::Color(scheme.error));
    EXPECT_EQ(styles["\nBug fixes\n"].color, toolkit::Color(scheme.primary));
    EXPECT_GT(styles["\nBug fixes\n"].fontWeight, styles["• b\n"].fontWeight);
    EXPECT_EQ(styles["• a\n"].fontSize, styles["\nBug fixes\n"].fontSize);
    EXPECT_GT(styles["v2.1.0 \n"].fontSize, styles["• a\n"].fontSize) << "the tag titles them";
}

} // namespace
} // namespace widgets
