#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// A custom profile's problems, wide and narrow: a group list scrolled under its pinned issues
// banner, and a form with the plain banner above rows carrying tip buttons.
[[nodiscard]] toolkit::ComponentPtr issuesScene();
// The failure details of a batch update, in the side sheet (wide) and the bottom sheet (narrow).
[[nodiscard]] toolkit::ComponentPtr failureDetailsScene();
void openTheFailureDetails(toolkit::HeadlessView& view);

inline constexpr double kIssueSceneGap = 16;
// The gallery's margin of 16 around both windows.
inline constexpr QSizeF kIssuesSceneSize(32 + 1280 + kIssueSceneGap + 600, 32 + 720);

} // namespace ui::gallery
