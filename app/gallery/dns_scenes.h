#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

// The DNS queries page: 3,000 queries as a wide table, forty as narrow items, and one failed
// query's details.
[[nodiscard]] toolkit::ComponentPtr dnsScene();
inline constexpr QSizeF kDnsSceneSize{32 + 1280 + 16 + 600 + 16 + 600, 32 + 720};

} // namespace ui::gallery
