#pragma once

#include <QRectF>

#include <functional>
#include <vector>

namespace toolkit {

class RenderBox;

// Keeps the render boxes that owe layout or paint and settles them once per frame: layout of
// the marked relayout boundaries from the top down, then a fresh recording of each marked
// repaint boundary's layer.
class PipelineOwner final {
public:
    // Called when something needs a frame.
    explicit PipelineOwner(std::function<void()> onNeedVisualUpdate = {});

    void setRoot(RenderBox* root) { m_root = root; }
    [[nodiscard]] RenderBox* root() const { return m_root; }

    void flushLayout();
    // Re-records the marked repaint boundaries; returns the area each covered, in the root's
    // coordinates, so a host can repaint only that.
    std::vector<QRectF> flushPaint();

    [[nodiscard]] bool hasPendingWork() const
    {
        return !m_needingLayout.empty() || !m_needingPaint.empty();
    }

private:
    friend class RenderBox;

    void scheduleLayout(RenderBox& box);
    void schedulePaint(RenderBox& box);
    void forget(RenderBox& box);
    void requestVisualUpdate();

    std::function<void()> m_onNeedVisualUpdate;
    RenderBox* m_root = nullptr;
    std::vector<RenderBox*> m_needingLayout;
    std::vector<RenderBox*> m_needingPaint;
};

} // namespace toolkit
