/*
 * Turns the hit path of a press into calls to the tap-outside callbacks of attached regions whose
 * group the path missed.
 */
#include "toolkit/rendering/tap_region_registry.h"

#include "toolkit/rendering/render_tap_region.h"

#include <algorithm>
#include <set>

namespace toolkit {

void TapRegionRegistry::add(RenderTapRegion& region)
{
    // Not owned: a region must be removed before it is destroyed, since pointerDown() dereferences
    // every entry.
    m_regions.push_back(&region);
}

void TapRegionRegistry::remove(RenderTapRegion& region)
{
    std::erase(m_regions, &region);
}

void TapRegionRegistry::pointerDown(const std::vector<RenderObject*>& hitPath)
{
    std::set<QString> groupsHit;
    for (RenderObject* node : hitPath) {
        if (const auto* region = dynamic_cast<RenderTapRegion*>(node))
            groupsHit.insert(region->group());
    }
    // Callbacks may add or remove regions; they run from a copy.
    std::vector<std::function<void()>> outside;
    for (const RenderTapRegion* region : m_regions) {
        // With two fields in group "a" and a popup in "b", pressing one field calls only the
        // popup's callback.
        if (region->isAttached() && region->onTapOutside() && !groupsHit.contains(region->group()))
            outside.push_back(region->onTapOutside());
    }
    for (const auto& callback : outside)
        callback();
}

} // namespace toolkit
