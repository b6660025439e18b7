#pragma once

#include "toolkit/widgets/component.h"

#include <QString>

#include <functional>
#include <map>

namespace toolkit {
class HeadlessView;
}

namespace toolkit::gallery {

// A scene that needs input to show what it is about: built, then acted on through the headless
// view's synthetic events, then rendered.
struct InputScene {
    std::function<ComponentPtr()> build;
    std::function<void(HeadlessView&)> act;
};

// "gestures": hovered, pressed and dragged; "focus": hovered and the focus ring after Tab.
[[nodiscard]] const std::map<QString, InputScene>& inputScenes();

} // namespace toolkit::gallery
