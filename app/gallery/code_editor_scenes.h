#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

namespace ui::gallery {

inline constexpr QSizeF kCodeEditorSceneSize(1068, 584);

// The code editor over YAML, JavaScript, JSON, INI and XML samples: a selection, wrapped lines,
// a read-only document, and the completion popup with details open in the YAML one.
[[nodiscard]] toolkit::ComponentPtr codeEditorScene();
// Types into the YAML sample so that its completion opens.
void typeIntoTheYamlSample(toolkit::HeadlessView& view);

} // namespace ui::gallery
