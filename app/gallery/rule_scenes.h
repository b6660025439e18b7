#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

// The rule form editing an IP rule with its additional parameters (wide, 1280 × 720), and a
// new rule submitted without content (a phone's, 600 × 720).
[[nodiscard]] toolkit::ComponentPtr ruleFormScene();
void submitTheEmptyRule(toolkit::HeadlessView& view);
// Rule rows: each kind of target in its colour, a policy nobody checked with its Tip, the final
// rule's target, a rule set and a sub-rule, one row selected in selection mode.
[[nodiscard]] toolkit::ComponentPtr ruleRowScene();
// The quick actions with two sets ticked.
[[nodiscard]] toolkit::ComponentPtr rulePresetsScene();
void tickTwoPresets(toolkit::HeadlessView& view);

inline constexpr double kRuleSceneGap = 16;
inline constexpr QSizeF kRuleScenesSize(32 + 1280 + kRuleSceneGap + 600, 32 + 720);

} // namespace ui::gallery
