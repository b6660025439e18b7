#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// The icon picker as a side sheet in a wide window and a bottom sheet in a narrow one, over
// icon sets held in memory and used icons in a database of each window's own. The sheets open
// when the scene's input is given.

// The chips of the suggestions and two sets, the current icon's card above them; just opened,
// the card alone while the used icons are still on their way.
[[nodiscard]] toolkit::ComponentPtr iconPickerScene();
// A search whose hits come from more than one source.
[[nodiscard]] toolkit::ComponentPtr iconPickerSearchScene();
// No icon sets and no used icons in the wide window; a search without hits in the narrow one.
[[nodiscard]] toolkit::ComponentPtr iconPickerEmptyScene();
// The dialog for a typed address, holding the current one.
[[nodiscard]] toolkit::ComponentPtr iconPickerLinkScene();
// 5,000 icons in ten sets, once their background matching has ended.
[[nodiscard]] toolkit::ComponentPtr iconPickerThousandsScene();

// Opens the sheets and lets them rise, without the used icons.
void openTheIconPickers(toolkit::HeadlessView& view);
// Opens the sheets, then lets the used icons and the matches come in.
void openAndLoadTheIconPickers(toolkit::HeadlessView& view);
// As openAndLoadTheIconPickers, then searches every picker for its scene's query.
void searchTheIconPickers(toolkit::HeadlessView& view);
// As openAndLoadTheIconPickers, then presses every picker's link button.
void askForIconLinks(toolkit::HeadlessView& view);

inline constexpr QSizeF kIconPickerWide{1280, 720};
inline constexpr QSizeF kIconPickerNarrow{600, 720};
inline constexpr double kIconPickerSceneGap = 16;
inline constexpr QSizeF kIconPickerSceneSize{32 + 1280 + 16 + 600, 32 + 720};
// The moment the pictures are taken: the sheets have risen and what was asked for has come.
inline constexpr int kIconPickersShownAt = 3000;

} // namespace ui::gallery
