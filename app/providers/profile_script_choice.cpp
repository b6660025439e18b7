/*
 * Works out a profile's new script choice and the editor for its type, without storing anything.
 */
#include "app/providers/profile_script_choice.h"

namespace providers {

models::Profile withScriptChoice(models::Profile profile, std::int64_t scriptId)
{
    // With 5 set, pressing 5 gives none and pressing 7 gives 7; an unset scriptId equals no id.
    profile.scriptId =
        profile.scriptId == scriptId ? std::nullopt : std::optional<std::int64_t>(scriptId);
    return profile;
}

ProfileEditor editorFor(const models::Profile& profile)
{
    return profile.type == models::ProfileType::Custom ? ProfileEditor::Custom
                                                       : ProfileEditor::Profile;
}

} // namespace providers
