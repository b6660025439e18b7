#pragma once

#include "toolkit/rendering/render_sliver_multi_box_adaptor.h"

namespace toolkit {

// A lazily built list of children of any extent along the main axis. Only the children in the
// cache area exist; extents are learnt by laying the children out, so the scroll extent beyond
// the last built child is an estimate until the end is reached. When the children above the
// viewport turn out larger or smaller than estimated, it asks for a scroll-offset correction so
// that what is on screen stays put.
class RenderSliverList final : public RenderSliverMultiBoxAdaptor {
public:
    using RenderSliverMultiBoxAdaptor::RenderSliverMultiBoxAdaptor;

protected:
    void performLayout() override;

private:
    // Builds children before the first until one starts at or before `scrollOffset`; returns a
    // correction when the first child's offset proves wrong.
    std::optional<double> buildLeading(double scrollOffset, double targetEnd,
                                       const BoxConstraints& childConstraints);
    // The child after the one at `position` in the children, laid out at `offset`; null at the
    // end of the list.
    RenderBox* advance(std::size_t position, double offset, const BoxConstraints& childConstraints);
};

} // namespace toolkit
