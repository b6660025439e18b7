#pragma once

#include <QPainter>

#include <memory>
#include <vector>

namespace toolkit {

// A retained node of the composited picture. Render boxes that paint into a layer of their own
// (repaint boundaries, opacity, transforms, clips, filters) keep it between frames, so a frame
// re-records only what changed and composes the rest as it was.
class Layer {
public:
    virtual ~Layer() = default;

    // Draws the layer and its children into the painter at its current transform and clip.
    virtual void compose(QPainter& painter) const = 0;
};

// A layer with children, composed in order.
class ContainerLayer : public Layer {
public:
    void append(std::shared_ptr<Layer> child) { m_children.push_back(std::move(child)); }
    void removeAllChildren() { m_children.clear(); }
    [[nodiscard]] const std::vector<std::shared_ptr<Layer>>& children() const { return m_children; }

    void compose(QPainter& painter) const override { composeChildren(painter); }

protected:
    void composeChildren(QPainter& painter) const;

private:
    std::vector<std::shared_ptr<Layer>> m_children;
};

} // namespace toolkit
