#pragma once

#include "app/models/profile/profile.h"

#include <cstdint>

namespace providers {

// Pressing a script on a profile's extension page: the chosen script, or none when it was the
// profile's script already. The extension mode is left alone; it is switched elsewhere.
[[nodiscard]] models::Profile withScriptChoice(models::Profile profile, std::int64_t scriptId);

enum class ProfileEditor { Custom, Profile };

// The editor a profile card's edit action opens: custom profiles are composed in their own
// editor, file and URL profiles are edited as a whole.
[[nodiscard]] ProfileEditor editorFor(const models::Profile& profile);

} // namespace providers
