#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// A list editor on a wide window (1280 × 720) with its description and an entry its check
// refuses, the same list in selection mode on a phone's (600 × 720), and an empty one.
[[nodiscard]] toolkit::ComponentPtr listEditorScene();
void selectTwoListEntries(toolkit::HeadlessView& view);
// A map editor under its key and value form: editing an entry as a form card (wide), and a new
// entry submitted empty as a bottom sheet (narrow).
[[nodiscard]] toolkit::ComponentPtr mapEntryFormScene();
void openTheMapEntryForms(toolkit::HeadlessView& view);

inline constexpr double kCollectionSceneGap = 16;
inline constexpr QSizeF kListEditorSceneSize(32 + 1280 + 2 * (kCollectionSceneGap + 600), 32 + 720);
inline constexpr QSizeF kMapEntryFormSceneSize(32 + 1280 + kCollectionSceneGap + 600, 32 + 720);
inline constexpr int kCollectionScenesOpenBy = 1000;
// Once the narrow form's error banner has come in.
inline constexpr int kMapEntryFormsShownBy = 1500;

} // namespace ui::gallery
