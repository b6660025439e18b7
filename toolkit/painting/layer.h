#pragma once

#include "toolkit/painting/clip_behavior.h"
#include "toolkit/painting/layer_effect.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

// A layer's clip: a shape in the layer's own coordinates.
struct LayerClip {
    QPainterPath path;
    ClipBehavior behavior = ClipBehavior::HardEdge;
};

// A retained node of the composited picture. Render boxes that paint into a layer of their own
// (repaint boundaries, opacity, transforms, clips, filters) keep it between frames, so a frame
// re-records only what changed and composes the rest as it was.
//
// Besides composing itself, a layer describes what it does to its children (its own transform,
// its effect, its clip), so that walks can re-draw part of the tree beneath a layer without
// composing all of it (backdrop captures, magnifiers). A layer that draws something else is
// still composed correctly without describing it, but such walks then see it as a plain group.
class Layer {
public:
    virtual ~Layer() = default;

    // Draws the layer and its children into the painter at its current transform and clip.
    virtual void compose(QPainter& painter) const = 0;

    // The transform from the layer's children's coordinates to the coordinates the layer is placed
    // in, when it has one.
    [[nodiscard]] virtual std::optional<QTransform> ownTransform() const { return std::nullopt; }
    [[nodiscard]] virtual LayerEffect effect() const { return {}; }
    [[nodiscard]] virtual std::optional<LayerClip> clip() const { return std::nullopt; }
    // Whether composing the layer into the painter as it stands draws nothing but one image of
    // its children composed apart, once, blended source-over at the painter's opacity: a fade
    // around it then needs no group of its own, and gives the same pixels without one.
    [[nodiscard]] virtual bool composesAsOneGroup(const QPainter&) const { return false; }
    // Whether the children are composed apart from what lies beneath the layer.
    [[nodiscard]] virtual bool isolatesBackdrop() const
    {
        const auto shape = clip();
        return effect().isolates() ||
               (shape && shape->behavior == ClipBehavior::AntiAliasWithSaveLayer);
    }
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
