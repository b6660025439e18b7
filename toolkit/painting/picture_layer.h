/*
 * A leaf of the layer tree that owns its display list, offers no way to change it, and composes by
 * replaying it.
 */
#pragma once

#include "toolkit/painting/display_list.h"
#include "toolkit/painting/layer.h"

namespace toolkit {

// A recorded display list.
class PictureLayer final : public Layer {
public:
    explicit PictureLayer(DisplayList list) : m_list(std::move(list)) {}

    [[nodiscard]] const DisplayList& displayList() const { return m_list; }
    void compose(QPainter& painter) const override { m_list.replay(painter); }

private:
    DisplayList m_list;
};

} // namespace toolkit
