#pragma once

#include "app/views/profiles/profile_file_edit.h"

namespace reactive {
class Container;
}

namespace editor_page {

// The editor page the profile form opens on the profile's file: a YAML document under the
// configuration schema, from the form's last edit or else the file. Saving, and leaving with
// changes once "Cache the changes?" is answered yes, close the page when the form accepts the
// bytes. `container` outlives every page it makes.
[[nodiscard]] views::profiles::ProfileFileEditor profileFileEditor(reactive::Container& container);

} // namespace editor_page
