#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

#include <functional>

namespace reactive {
class Container;
}

namespace ui::gallery {

struct RecordPageWindowOptions {
    QSizeF size;
    // Puts the scene's records into the window's own state container.
    std::function<void(reactive::Container&)> fill;
    std::function<toolkit::ComponentPtr(reactive::Container&)> page;
};

// One application window of a record page (logs, DNS queries) over a state container of its
// own, without a core; empty-state artwork is the same on every run.
[[nodiscard]] toolkit::ComponentPtr recordPageWindow(RecordPageWindowOptions options);

} // namespace ui::gallery
