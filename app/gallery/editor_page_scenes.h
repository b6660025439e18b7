#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

inline constexpr QSizeF kEditorPageWideSize(1280, 720);
inline constexpr QSizeF kEditorPageNarrowSize(600, 720);

// The editor page over a YAML configuration, editable with a Save button.
[[nodiscard]] toolkit::ComponentPtr editorPageScene();
// Moves to the YAML's last, empty line and types, so that the completion opens.
void typeAKeyIntoTheConfiguration(toolkit::HeadlessView& view);
// The editor page over a script, in a narrow window.
[[nodiscard]] toolkit::ComponentPtr editorPageScriptScene();
// A profile's runtime configuration, read-only.
[[nodiscard]] toolkit::ComponentPtr editorPagePreviewScene();
// Opens the find panel and searches the preview.
void searchThePreview(toolkit::HeadlessView& view);
// An edited configuration in a narrow window, for its overflow menu.
[[nodiscard]] toolkit::ComponentPtr editorPageMenuScene();
// Opens the overflow menu and its Size submenu.
void openTheEditorSizeMenu(toolkit::HeadlessView& view);
// A page whose document has not come yet.
[[nodiscard]] toolkit::ComponentPtr editorPageLoadingScene();
// A page without the support library.
[[nodiscard]] toolkit::ComponentPtr editorPageUnavailableScene();
// A configuration of 3,400 lines in a narrow window, for its scrollbar.
[[nodiscard]] toolkit::ComponentPtr editorPageScrollbarScene();
// Drags the scrollbar's thumb down and holds it there, so that the pill names the top line.
void dragTheEditorScrollbar(toolkit::HeadlessView& view);

} // namespace ui::gallery
