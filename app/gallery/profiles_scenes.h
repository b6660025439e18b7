#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// The profiles page in a wide window and a narrow one with every kind of card: a subscription
// with usage and expiry that is current, one updating, one expired, a file and a custom profile.
[[nodiscard]] toolkit::ComponentPtr profilesScene();
// The wide page with a subscription card's menu open, More unfolded.
[[nodiscard]] toolkit::ComponentPtr profileMenuScene();
// The narrow page with the add-profile menu open over its floating button.
[[nodiscard]] toolkit::ComponentPtr addMenuScene();
// Both pages with the order sheet open over them.
[[nodiscard]] toolkit::ComponentPtr orderSheetScene();
// The wide page asking for a new name of the custom profile.
[[nodiscard]] toolkit::ComponentPtr renameDialogScene();
// The form of the subscription, saved with an interval of 0, beside the file profile's form.
[[nodiscard]] toolkit::ComponentPtr profileFormScene();
inline constexpr QSizeF kProfilesSceneSize{32 + 1280 + 16 + 600, 32 + 720};

// Waits for the custom profile's group count, then opens what the scene shows open.
void settleProfiles(toolkit::HeadlessView& view);
void openAProfileMenu(toolkit::HeadlessView& view);
void openTheAddMenu(toolkit::HeadlessView& view);
void openTheOrderSheets(toolkit::HeadlessView& view);
void openTheRenameDialog(toolkit::HeadlessView& view);
void openTheProfileForms(toolkit::HeadlessView& view);

} // namespace ui::gallery
