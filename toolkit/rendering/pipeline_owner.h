#pragma once

#include "toolkit/painting/image_pool.h"
#include "toolkit/rendering/semantics_event.h"

#include <QRectF>

#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>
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

    // Grows with every change that may alter what the tree means to assistive technology: a
    // layout, a repaint, a new child, a box's own meaning. Equal values mean the semantics tree
    // built at the first is still the tree at the second.
    [[nodiscard]] std::uint64_t semanticsRevision() const { return m_semanticsRevision; }
    // From the first call on, the boxes whose meaning may have changed are kept until taken (a
    // semantics tree calls it once it is built, so that it can rebuild only what changed);
    // before that none are, as nobody would take them.
    void keepSemanticsChanges() { m_keepsSemanticsChanges = true; }
    // Every attached box that reported a possible change since the last take.
    [[nodiscard]] std::unordered_set<RenderObject*> takeSemanticsChanges()
    {
        m_semanticsChangesTakenAt = m_semanticsRevision;
        return std::exchange(m_semanticsChanges, {});
    }
    // The revision at the last take: a tree whose own last take was at another revision has
    // missed changes someone else took.
    [[nodiscard]] std::uint64_t semanticsChangesTakenAt() const
    {
        return m_semanticsChangesTakenAt;
    }

private:
    friend class RenderObject;

    void scheduleLayout(RenderObject& node);
    void schedulePaint(RenderObject& node);
    void forget(RenderObject& node);
    void requestVisualUpdate();
    void semanticsEvent(RenderObject& node, SemanticsEvent event);
    void semanticsMayHaveChanged(RenderObject& node)
    {
        ++m_semanticsRevision;
        if (m_keepsSemanticsChanges)
            m_semanticsChanges.insert(&node);
    }

    std::function<void()> m_onNeedVisualUpdate;
    std::function<void(RenderObject&, SemanticsEvent)> m_onSemanticsEvent;
    RenderObject* m_root = nullptr;
    std::vector<RenderObject*> m_needingLayout;
    std::vector<RenderObject*> m_needingPaint;
    std::uint64_t m_semanticsRevision = 0;
    bool m_keepsSemanticsChanges = false;
    std::uint64_t m_semanticsChangesTakenAt = 0;
    std::unordered_set<RenderObject*> m_semanticsChanges;
    // A cache of memory, not of what the tree shows.
    mutable ImagePool m_imagePool;
};

} // namespace toolkit
