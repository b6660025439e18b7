/*
 * Holds the settings for a box that shows its child as a cached image; the base class keeps the
 * child, and two overrides carry the settings to the box.
 */
#pragma once

#include "toolkit/rendering/render_snapshot.h"
#include "toolkit/widgets/render_component.h"

namespace toolkit {

// Shows a cached image of its child while the controller allows it (render_snapshot.h).
class Snapshot final : public RenderComponent {
public:
    Snapshot(std::shared_ptr<SnapshotController> controller, ComponentPtr child,
             SnapshotMode mode = SnapshotMode::Permissive,
             SnapshotResize resize = SnapshotResize::Yes, Key key = {})
        : RenderComponent(onlyChild(std::move(child)), std::move(key)),
          m_controller(std::move(controller)), m_mode(mode), m_resize(resize)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    // `box` must be a RenderSnapshot, as createRenderBox() makes, because the cast is unchecked.
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    // Shared ownership, so the controller lives at least as long as this component.
    std::shared_ptr<SnapshotController> m_controller;
    SnapshotMode m_mode;
    SnapshotResize m_resize;
};

} // namespace toolkit
