#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

inline constexpr double kRuleProvidersSceneGap = 16;
// A wide window and two narrow ones side by side.
inline constexpr QSizeF kRuleProvidersSceneSize(16 + 1280 + 2 * (kRuleProvidersSceneGap + 600) + 16,
                                                720 + 32);
// A wide window and a narrow one.
inline constexpr QSizeF kProviderOptionsSceneSize(16 + 1280 + kRuleProvidersSceneGap + 600 + 16,
                                                  720 + 32);

// The rule providers over a database and their files: a wide window of local and downloaded
// providers of every kind while an operation runs, a phone's with a row's menu open, and one
// with no provider at all.
[[nodiscard]] toolkit::ComponentPtr ruleProvidersScene();
void openAProvidersMenu(toolkit::HeadlessView& view);

// The options of a downloaded provider after a submit: a blank name in the wide window, a link
// that is not a web address in the narrow one.
[[nodiscard]] toolkit::ComponentPtr providerOptionsScene();
void submitTheProviderOptions(toolkit::HeadlessView& view);

} // namespace ui::gallery
