#pragma once

#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/component.h"

namespace lumiq {

// How a reorderable list's lifted row looks: it grows about its centre by up to 2 % as the
// drag animation eases in and out, carries the kit's default text style (the proxy leaves the
// list's surface), and tells the row through `ProxyDecoratorProvider` how far it has lifted, so
// the row can restyle itself. The animation must outlive the returned component's element.
[[nodiscard]] toolkit::ComponentPtr animatedEffect(toolkit::ComponentPtr child,
                                                   toolkit::Animation<double>& animation);

} // namespace lumiq
