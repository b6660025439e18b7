#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

inline constexpr double kCustomRulesSceneGap = 16;
// A wide window and three narrow ones side by side.
inline constexpr QSizeF kCustomRulesSceneSize(16 + 1280 + 3 * (kCustomRulesSceneGap + 600) + 16,
                                              720 + 32);

// A custom profile's rules over a database: a wide window where a rule naming no group of the
// profile carries its issue marker, a phone's with two rules selected, one searching, and one
// with no rule at all.
[[nodiscard]] toolkit::ComponentPtr customRulesScene();
void selectAndSearchTheCustomRules(toolkit::HeadlessView& view);

// A wide window and five narrow ones side by side.
inline constexpr QSizeF kRuleEditorSceneSize(16 + 1280 + 5 * (kCustomRulesSceneGap + 600) + 16,
                                             720 + 32);

// The rule editor over the rules of that profile: a new rule in a wide window, then in narrow
// ones its target sheet, a stored domain rule turned DST_PORT, a stored keyword rule turned
// NETWORK whose group the profile lacks, a new RULE-SET rule with no set picked, and the type
// sheet of a stored rule.
[[nodiscard]] toolkit::ComponentPtr ruleEditorScene();
void openTheRuleEditors(toolkit::HeadlessView& view);

} // namespace ui::gallery
