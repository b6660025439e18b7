#pragma once

#include <QString>

namespace common {

// The desktop's list of preferred handlers ("mimeapps.list") with desktopId made the default
// for mimeType: its line in the "[Default Applications]" group is replaced, or added at the
// end of the group, or the group is added at the end of the list. Every other line, comments
// and other groups' entries for the same type included, stays as the user left it, and a list
// that already says so comes back unchanged.
[[nodiscard]] QString withDefaultHandler(const QString& list, const QString& mimeType,
                                         const QString& desktopId);

} // namespace common
