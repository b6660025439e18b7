#pragma once

#include "app/enum/app_state_enums.h"

#include "toolkit/widgets/global_key.h"

#include <map>

namespace home {

// One global key per section, on the subtree that holds the section's view, so that the back
// key can find where the shown section lives (and the navigator that encloses it).
class SectionContextKeys final {
public:
    [[nodiscard]] const toolkit::GlobalKey& keyOf(models::PageLabel label) { return m_keys[label]; }

private:
    std::map<models::PageLabel, toolkit::GlobalKey> m_keys;
};

} // namespace home
