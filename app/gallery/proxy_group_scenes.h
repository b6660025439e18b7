#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

inline constexpr double kProxyGroupSceneGap = 16;
// A wide window and three narrow ones side by side.
inline constexpr QSizeF kGroupSectionSceneSize(16 + 1280 + 3 * (16 + 600) + 16, 720 + 32);

// The proxy groups of a custom profile: the list with an icon, monograms and a group with an
// issue, a selection, the sort mode and a profile without groups.
[[nodiscard]] toolkit::ComponentPtr groupSectionScene();
void selectAndSortTheGroups(toolkit::HeadlessView& view);

// A wide window and four narrow ones side by side.
inline constexpr QSizeF kGroupEditorSceneSize(16 + 1280 + 4 * (16 + 600) + 16, 720 + 32);

// The group editor's sheet: a new group, a new group whose save was refused, a stored group
// showing every option row, the "Add setting" sheet and the type sheet.
[[nodiscard]] toolkit::ComponentPtr groupEditorScene();
void openTheGroupEditors(toolkit::HeadlessView& view);

// A wide window and three narrow ones side by side.
inline constexpr QSizeF kMemberPickerSceneSize(16 + 1280 + 3 * (16 + 600) + 16, 720 + 32);

// The members of a group of every kind, two of them unknown, in the editor, and the member
// picker over them, at rest and searching.
[[nodiscard]] toolkit::ComponentPtr memberPickerScene();
void openTheMemberPickers(toolkit::HeadlessView& view);

} // namespace ui::gallery
