#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

inline constexpr double kExtendSceneGap = 16;
// A wide window and a narrow one side by side.
inline constexpr QSizeF kExtendSceneSize(16 + 1280 + kExtendSceneGap + 600 + 16, 720 + 32);

// The extension page of the current profile over a database: its own rules, a MATCH target
// its configuration no longer has, and "Apply now" once a rule was added.
[[nodiscard]] toolkit::ComponentPtr extendStandardScene();
void addARuleToTheCurrentProfile(toolkit::HeadlessView& view);
// A profile extended by one of two scripts.
[[nodiscard]] toolkit::ComponentPtr extendScriptScene();
void letTheExtensionLoad(toolkit::HeadlessView& view);
// The global rules of one profile with one switched off; the narrow window searching.
[[nodiscard]] toolkit::ComponentPtr editGlobalRulesScene();
void searchTheGlobalRules(toolkit::HeadlessView& view);
// The MATCH target's choices: policies, the configuration's groups and proxies.
[[nodiscard]] toolkit::ComponentPtr matchTargetSheetScene();
void openTheMatchTargetSheets(toolkit::HeadlessView& view);

} // namespace ui::gallery
