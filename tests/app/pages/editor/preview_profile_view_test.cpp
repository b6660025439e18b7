/*
 * Opens the profile preview in the editor page with canned texts in place of a real build. Each
 * test enters a text under a profile id, or leaves it out, pushes the view and reads the document
 * back from the stage.
 */
#include "app/pages/editor/preview_profile_view.h"

#include "app/core/native/rope_bridge.h"

#include "lumiq_ui/inputs/text_field.h"
#include "tests/app/pages/editor/editor_page_stage.h"

#include <map>

#include <gtest/gtest.h>

namespace editor_page {
namespace {

using testing::EditorStage;

// Stands for the setup action's preview: the text it answers per profile, counting the asks.
struct Previews {
    std::map<std::int64_t, std::string> texts;
    std::vector<std::int64_t> asked;
    // The returned function points back to this object, which must outlive the calls the view
    // makes.
    ProfilePreview preview()
    {
        return [this](std::int64_t id) -> QCoro::Task<std::string> {
            asked.push_back(id);
            // An id without an entry answers an empty string, since the map's index operator
            // creates one.
            co_return texts[id];
        };
    }
};

void showPreview(EditorStage& stage, Previews& previews, models::Profile profile)
{
    stage.pushPage([&stage, &previews, profile]() -> toolkit::ComponentPtr {
        return std::make_shared<PreviewProfileView>(stage.container, profile, previews.preview());
    });
}

TEST(PreviewProfileView, ShowsTheBuiltConfigurationReadOnly)
{
    EditorStage stage;
    Previews previews;
    previews.texts[4] = "mixed-port: 7890\nrules:\n  - MATCH,DIRECT\n";
    // The blanks around the name are there to be trimmed: the title field shows "Work".
    showPreview(stage, previews, models::Profile::create(4, "  Work  ", "http://127.0.0.1:1/w"));

    ASSERT_NE(stage.editing(), nullptr);
    EXPECT_EQ(previews.asked, std::vector<std::int64_t>{4});
    EXPECT_EQ(stage.editing()->document().buffer().text(),
              QStringLiteral("mixed-port: 7890\nrules:\n  - MATCH,DIRECT\n"));
    EXPECT_FALSE(stage.frame()->options().confirmation) << "read-only, no Save";
    const auto titles = stage.all<lumiq::TextField>();
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles.front()->options().controller->text(), QStringLiteral("Work"));
}

// Nothing is entered for profile 5, so the preview answers empty text. That still counts as a
// document: the page stays open with length zero.
TEST(PreviewProfileView, AFailedBuildLeavesAnEmptyDocumentOpen)
{
    EditorStage stage;
    Previews previews;
    showPreview(stage, previews, models::Profile::create(5, "Broken", "http://127.0.0.1:1/b"));
    EXPECT_TRUE(stage.pageShown());
    ASSERT_NE(stage.editing(), nullptr);
    EXPECT_EQ(stage.editing()->document().length(), 0u);
}

TEST(PreviewProfileView, ALargeConfigurationOpens)
{
    EditorStage stage;
    Previews previews;
    std::string large = "rules:\n";
    // Whole lines of 37 bytes are added to the 7 of the first line until the limit is reached:
    // 3784 lines, 140015 bytes.
    while (large.size() < 140000)
        large += "  - DOMAIN-SUFFIX,example.com,DIRECT\n";
    previews.texts[6] = large;
    showPreview(stage, previews, models::Profile::create(6, "Large", "http://127.0.0.1:1/l"));
    // The document is not expected right after the push as in the tests above; frames are advanced
    // until the editing controller exists.
    test_support::processUntil([&] {
        stage.advance(std::chrono::milliseconds(16));
        return stage.editing() != nullptr;
    });
    // The text is plain ASCII, so its byte count can be compared with the document's length.
    EXPECT_EQ(stage.editing()->document().length(), large.size());
}

} // namespace
} // namespace editor_page
