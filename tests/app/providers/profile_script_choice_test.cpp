/*
 * Checks two functions on a profile: withScriptChoice, which returns a changed copy and works as a
 * toggle, and editorFor, which picks the editor from the profile's type.
 */
#include "app/providers/profile_script_choice.h"

#include <gtest/gtest.h>

namespace providers {
namespace {

TEST(ProfileScriptChoice, PressingTheChosenScriptRemovesItAndAnotherReplacesIt)
{
    models::Profile profile;
    profile.label = "Home";
    profile.extendType = models::ExtendType::Script;

    const models::Profile chosen = withScriptChoice(profile, 7);
    EXPECT_EQ(chosen.scriptId, 7);
    const models::Profile removed = withScriptChoice(chosen, 7);
    // Whole profiles are compared, so taking the choice back has to leave the label and extendType
    // as they were.
    EXPECT_EQ(removed, profile);
    EXPECT_EQ(withScriptChoice(removed, 7).scriptId, 7);
    const models::Profile replaced = withScriptChoice(chosen, 8);
    EXPECT_EQ(replaced.scriptId, 8);
    EXPECT_EQ(replaced.extendType, models::ExtendType::Script);
}

// Each type is paired with its editor; File and Url share one.
TEST(ProfileScriptChoice, OnlyCustomProfilesOpenTheCustomEditor)
{
    const std::vector<std::pair<models::ProfileType, ProfileEditor>> rows = {
        {models::ProfileType::Custom, ProfileEditor::Custom},
        {models::ProfileType::File, ProfileEditor::Profile},
        {models::ProfileType::Url, ProfileEditor::Profile}};
    for (const auto& [type, editor] : rows) {
        models::Profile profile;
        profile.type = type;
        EXPECT_EQ(editorFor(profile), editor);
    }
}

} // namespace
} // namespace providers
