/*
 * Checks that the custom profile page reached from the profiles page is the one the start frame
 * registers. The fixture reads the registry from a container, wraps its page builder to keep what
 * it builds, and shows the profiles page with that wrapped registry. The test then opens the page
 * in two ways and compares its type, flag and profile id with the stored profiles.
 */
#include "app/application/start_frame.h"

#include "app/views/profiles/custom/page/custom_profile_view.h"
#include "tests/app/views/profiles/profiles_stage.h"

#include <gtest/gtest.h>

namespace profiles_test {
namespace {

using models::Profile;
using models::ProfileType;

// The profile pages the program registers, as its start frame fills them, opened from the
// profiles page over the real state layer. Each page the registry builds is kept, to be told
// apart from a page built anywhere else.
class StartFramePagesTest : public ProfilesStage {
protected:
    void showProfiles()
    {
        // This container serves only to read the registry. It ends with this function, while the
        // shared pointer captured below keeps the registry itself alive.
        reactive::Container program({application::startFrameProfilePages()});
        const features::profiles::ProfilePagesPtr registered =
            program.read(features::profiles::profilePagesProvider);
        ASSERT_TRUE(registered && registered->customProfile);
        // Only the copy gets the wrapper, which still calls the builder of the registered
        // original.
        auto pages = std::make_shared<features::profiles::ProfilePages>(*registered);
        pages->customProfile = [this, registered](reactive::Container& state, std::int64_t id,
                                                  features::profiles::JustCreated justCreated) {
            opened.push_back(registered->customProfile(state, id, justCreated));
            return opened.back();
        };
        show(1000, views::profiles::InSheet::No, 720, std::move(pages));
    }
    // Null both when the registry built nothing and when it built some other kind of page, so one
    // check in the test covers the two.
    [[nodiscard]] const views::profiles::CustomProfileView* lastOpened() const
    {
        return opened.empty()
                   ? nullptr
                   : dynamic_cast<const views::profiles::CustomProfileView*>(opened.back().get());
    }
    void waitUntilShown(const QString& text)
    {
        processUntil([&] {
            settle(100ms);
            return shows(text);
        });
    }

    // Owning the pages here keeps the plain pointer from lastOpened valid until the list is
    // cleared.
    std::vector<toolkit::ComponentPtr> opened;
};

TEST_F(StartFramePagesTest, AddCustomAndACustomCardsEditOpenTheCustomProfilePage)
{
    Profile kept = Profile::create(7, "Hand-made");
    kept.type = ProfileType::Custom;
    kept.order = 7;
    store(kept);
    showProfiles();

    struct Case {
        const char* how;
        std::function<void()> open;
        bool justCreated;
    };
    const std::vector<Case> cases{{"Add → Custom",
                                   [&] {
                                       tapTooltip("Add profile");
                                       tapText("Custom");
                                   },
                                   true},
                                  {"the card's Edit",
                                   [&] {
                                       openMenuOf("Hand-made");
                                       tapText("Edit");
                                   },
                                   false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.how);
        // Without this, the page from the case before could pass for the one this case should
        // open.
        opened.clear();
        each.open();
        waitUntilShown("External resources");
        const views::profiles::CustomProfileView* page = lastOpened();
        ASSERT_NE(page, nullptr) << "the registry builds the custom profile page";
        EXPECT_EQ(page->justCreated(), each.justCreated);
        // Read only after the page has opened, because adding a custom profile stores a new one
        // first. Its id must be found here, under the label "Unnamed", while Edit must lead to the
        // profile stored above.
        const std::vector<Profile> profiles = container.read(providers::profilesProvider);
        const Profile* shown = database::findProfileById(profiles, page->profileId());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->type, ProfileType::Custom);
        EXPECT_EQ(shown->label, each.justCreated ? "Unnamed" : "Hand-made");
        view().pressKey(Qt::Key_Escape);
        // The next case starts from the profiles page, so the custom page must be gone and no
        // recorded call still in flight.
        processUntil([&] {
            settle(100ms);
            return recorded.inFlight == 0 && !shows("External resources");
        });
    }
}

} // namespace
} // namespace profiles_test
