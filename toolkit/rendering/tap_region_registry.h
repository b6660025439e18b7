#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace toolkit {

class RenderObject;
class RenderTapRegion;

// The tap regions of a view, by group. A press that lands outside every region of a group is a
// tap outside for each region of that group that listens for one; a press on any member of a
// group (another field, a popup that joined it) is not.
class TapRegionRegistry final {
public:
    void add(RenderTapRegion& region);
    void remove(RenderTapRegion& region);
    // Called with the boxes a press hit, before the press is dispatched.
    void pointerDown(const std::vector<RenderObject*>& hitPath);

private:
    std::vector<RenderTapRegion*> m_regions;
};

} // namespace toolkit
