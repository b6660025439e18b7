#pragma once

#include "app/models/record/json_codec.h"

// Older stored overlays, brought to the current layout before they are read. Each returns the
// object unchanged when its layout is already current.
namespace models {

// Overlays from before DNS keys were chosen one by one overrode every DNS key.
[[nodiscard]] records::Json migrateDnsOverrideKeys(const records::Json& stored);
// Overlays from before the TUN override kept its values in "tun": the values that differ
// from the defaults become overrides.
[[nodiscard]] records::Json migrateTunSection(const records::Json& stored);
// Overlays from before general keys were chosen forced all of them, the test URL only when
// the user had changed it.
[[nodiscard]] records::Json migrateGeneralOverrideKeys(const records::Json& stored);

} // namespace models
