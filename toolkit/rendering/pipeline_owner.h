#pragma once

#include "toolkit/painting/image_pool.h"
#include "toolkit/rendering/semantics_event.h"

#include <QRectF>

#include <functional>
#include <vector>

namespace toolkit {

class RenderObject;

// Keeps the render nodes that owe layout or paint and settles them once per frame: layout of
// the marked relayout boundaries from the top down, then a fresh recording of each marked
// repaint boundary's layer.
class PipelineOwner final {
public:
    // Called when something needs a frame.
    explicit PipelineOwner(std::function<void()> onNeedVisualUpdate = {});

    void setRoot(RenderObject* root) { m_root = root; }
    [[nodiscard]] RenderObject* root() const { return m_root; }

    void flushLayout();
    // Re-records the marked repaint boundaries; returns the area each covered, in the root's
    // coordinates, so a host can repaint only that.
    std::vector<QRectF> flushPaint();

    // Hears the semantics events boxes of this tree send, with the box that sent each.
    void setSemanticsEventHandler(std::function<void(RenderObject&, SemanticsEvent)> handler)
    {
        m_onSemanticsEvent = std::move(handler);
    }

    // Images painted for this tree (snapshots, the frame's picture) that are reused from frame
    // to frame rather than allocated afresh.
    [[nodiscard]] ImagePool& imagePool() const { return m_imagePool; }

    [[nodiscard]] bool hasPendingWork() const
    {
        return !m_needingLayout.empty() || !m_needingPaint.empty();
    }

private:
    friend class RenderObject;

    void scheduleLayout(RenderObject& node);
    void schedulePaint(RenderObject& node);
    void forget(RenderObject& node);
    void requestVisualUpdate();
    void semanticsEvent(RenderObject& node, SemanticsEvent event);

    std::function<void()> m_onNeedVisualUpdate;
    std::function<void(RenderObject&, SemanticsEvent)> m_onSemanticsEvent;
    RenderObject* m_root = nullptr;
    std::vector<RenderObject*> m_needingLayout;
    std::vector<RenderObject*> m_needingPaint;
    // A cache of memory, not of what the tree shows.
    mutable ImagePool m_imagePool;
};

} // namespace toolkit
