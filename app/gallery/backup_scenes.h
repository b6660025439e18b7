#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// Each scene shows a wide window (1280 × 720) beside a phone's (600 × 720).

// The backup page bound, its account row checking the server (wide), and unbound (narrow).
[[nodiscard]] toolkit::ComponentPtr backupScene();
// The restore-options dialog over the unbound page.
[[nodiscard]] toolkit::ComponentPtr backupOptionsScene();
void openTheRestoreOptions(toolkit::HeadlessView& view);
// The account row's connection indicator in each of its states: checking, answered, silent.
[[nodiscard]] toolkit::ComponentPtr davIndicatorScene();
// The WebDAV form after a save without an address (wide) and as it opens to bind (narrow).
[[nodiscard]] toolkit::ComponentPtr webdavFormScene();
void openTheEmptyWebdavForms(toolkit::HeadlessView& view);
// The form editing the bound server with its Delete row (wide), and the question that Delete
// asks (narrow).
[[nodiscard]] toolkit::ComponentPtr webdavFormEditingScene();
void openTheWebdavFormsToEdit(toolkit::HeadlessView& view);

inline constexpr double kBackupSceneGap = 16;
// The gallery's margin of 16 around both windows.
inline constexpr QSizeF kBackupScenesSize(32 + 1280 + kBackupSceneGap + 600, 32 + 720);
inline constexpr QSizeF kDavIndicatorSceneSize(520, 300);

} // namespace ui::gallery
