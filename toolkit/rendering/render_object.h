#pragma once

#include "toolkit/rendering/parent_data.h"
#include "toolkit/rendering/semantics_event.h"

#include <QRectF>
#include <QString>
#include <QTransform>

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

class MouseRegionTarget;
class OffsetLayer;
class PaintingContext;
class PipelineOwner;
class PointerTarget;
struct SemanticsData;

enum class ParentUsesSize { No, Yes };

// A node of the render tree, whatever its layout protocol: it has a parent and children, owes
// layout and paint, and paints at an offset into the current layer. Boxes and slivers build
// their own layout protocol on top: each takes its kind of constraints in layout() and gives
// them to runLayout().
//
// Layout is lazy: markNeedsLayout() travels up to the nearest relayout boundary (a node whose
// parent does not read its result, or that is sized by its constraints alone), and the pipeline
// owner lays out the marked boundaries at the next frame. Painting works the same way with
// repaint boundaries, which keep a layer of their own between frames.
class RenderObject {
public:
    RenderObject() = default;
    virtual ~RenderObject();
    RenderObject(const RenderObject&) = delete;
    RenderObject& operator=(const RenderObject&) = delete;

    // Tree.
    [[nodiscard]] RenderObject* parent() const { return m_parent; }
    [[nodiscard]] int depth() const { return m_depth; }
    [[nodiscard]] PipelineOwner* owner() const { return m_owner; }
    [[nodiscard]] bool isAttached() const { return m_owner != nullptr; }
    void attach(PipelineOwner& owner);
    void detach();
    virtual void visitChildren(const std::function<void(RenderObject&)>& visitor);
    // Replaces the children in order; the tree of components calls this after building. A leaf
    // accepts only an empty list.
    void setChildren(const std::vector<RenderObject*>& children) { replaceChildren(children); }
    template <typename T>
    requires std::derived_from<T, RenderObject>
    void setChildren(const std::vector<T*>& children)
    {
        replaceChildren(std::vector<RenderObject*>(children.begin(), children.end()));
    }

    [[nodiscard]] ParentData* parentData() const { return m_parentData.get(); }
    // The child's parent data as T, replacing data of another type.
    template <typename T>
    T& ensureParentData()
    {
        if (auto* data = dynamic_cast<T*>(m_parentData.get()))
            return *data;
        auto data = std::make_unique<T>();
        if (m_parentData)
            data->offset = m_parentData->offset;
        T& result = *data;
        m_parentData = std::move(data);
        return result;
    }

    // Layout.
    [[nodiscard]] bool needsLayout() const { return m_needsLayout; }
    // For a change of this node's own: its next layout repaints it, whatever that layout gives.
    // The ancestors it marks on the way up repaint only if their layout moves or resizes them or
    // their children.
    void markNeedsLayout();

    // Painting.
    virtual void paint(PaintingContext& context, QPointF offset);
    [[nodiscard]] virtual bool isRepaintBoundary() const { return false; }
    [[nodiscard]] bool needsPaint() const { return m_needsPaint; }
    void markNeedsPaint();
    [[nodiscard]] const std::shared_ptr<OffsetLayer>& layer() const { return m_layer; }
    // Maps the child's coordinates into this node's (default: shift by the child's offset).
    virtual void applyPaintTransform(const RenderObject& child, QTransform& transform) const;
    // Maps this node's coordinates into the ancestor's, or into the root's without one.
    [[nodiscard]] QTransform transformTo(const RenderObject* ancestor) const;
    // The area this node paints, in its own coordinates.
    [[nodiscard]] virtual QRectF paintBounds() const = 0;

    // What a hit on this node gives pointer events to, and the mouse region it forms; none by
    // default.
    [[nodiscard]] virtual std::shared_ptr<PointerTarget> pointerTarget() const { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<MouseRegionTarget> mouseRegion() const { return nullptr; }

    // What the node itself means to assistive technology; none for most nodes.
    [[nodiscard]] virtual const SemanticsData* semantics() const { return nullptr; }
    // The text the node shows, which names a button or heading around it that has no label of
    // its own; none for most nodes.
    [[nodiscard]] virtual QString semanticsText() const { return {}; }
    // The children whose meaning is announced, in paint order; a node that keeps its subtree
    // from assistive technology (while still painting it) visits fewer or none.
    virtual void visitChildrenForSemantics(const std::function<void(RenderObject&)>& visitor)
    {
        visitChildren(visitor);
    }
    // Tells whoever listens to the tree's semantics events that it happened here; nothing while
    // detached.
    void sendSemanticsEvent(SemanticsEvent event);
    // For a box whose meaning, or the children it announces, changed without a layout or a
    // repaint: the semantics tree is rebuilt only after a change it has heard of.
    void markNeedsSemanticsUpdate();

protected:
    virtual void replaceChildren(const std::vector<RenderObject*>& children);

    // Decides whether a layout under new constraints has work to do, and where this node's
    // relayout boundary now is. A protocol's layout() calls it first, stores the constraints
    // when it answers true, then calls runLayout().
    [[nodiscard]] bool prepareLayout(ParentUsesSize parentUsesSize, bool constraintsAreTight,
                                     bool constraintsChanged);
    void runLayout();
    [[nodiscard]] bool hasConstraints() const { return m_hasConstraints; }

    virtual bool sizedByParent() const { return false; }
    // Sets the size from the constraints alone; only for nodes sized by their parent.
    virtual void performResize() {}
    // Lays out the children and sets this node's own result.
    virtual void performLayout() {}
    // Forgets measurements kept between layouts; says whether there were any, since a parent
    // that read them depends on this node even across a relayout boundary.
    virtual bool dropLayoutCaches() { return false; }
    // For a node whose paint hangs on more of its layout than its painted area and its
    // children's places and areas: its next layout repaints it even when it keeps those.
    void repaintAfterNextLayout() { m_repaintAfterLayout = true; }

    // Gives a new child this parent; a parent that needs its own parent data sets it up here.
    void adoptChild(RenderObject& child);
    void dropChild(RenderObject& child);
    virtual void setupParentData(RenderObject& child);

    // Runs code that may change children (a builder inside layout) without the changes
    // re-marking this node, which is being laid out anyway.
    void invokeLayoutCallback(const std::function<void()>& callback);

private:
    // Where one child sat and what it painted, in this node's coordinates before the offset.
    struct Placement {
        QPointF offset;
        QRectF bounds;

        bool operator==(const Placement&) const = default;
    };
    // This node's painted area and its children's placements, in paint order.
    using Footprint = std::vector<Placement>;

    // Marks this box and the boxes up to its repaint boundary as needing paint.
    void passNeedsPaintUp();
    // Marks this box and the boxes up to its relayout boundary as needing layout, for a change
    // below that may leave this box's paint as it is.
    void passNeedsLayoutUp();
    friend class PipelineOwner;
    friend class PaintingContext;

    // The footprint a layout must keep for this node's paint to stay valid; none when the layout
    // repaints anyway.
    [[nodiscard]] std::optional<Footprint> footprintToKeep();
    [[nodiscard]] Footprint footprint();
    void layoutWithoutResize();
    void layoutWithoutResize(const std::optional<Footprint>& before);
    // Forgets a boundary taken from an ancestor, down to the next node that is its own.
    void clearInheritedRelayoutBoundary();
    // Takes its parent's boundary, down to the next node that is its own.
    void takeParentsRelayoutBoundary();

    RenderObject* m_parent = nullptr;
    PipelineOwner* m_owner = nullptr;
    int m_depth = 0;
    std::unique_ptr<ParentData> m_parentData;

    bool m_hasConstraints = false;
    bool m_needsLayout = true;
    bool m_inLayoutCallback = false;
    // Set by a change of this node's own, by new constraints and before the first layout.
    bool m_repaintAfterLayout = true;
    RenderObject* m_relayoutBoundary = nullptr;

    bool m_needsPaint = true;
    std::shared_ptr<OffsetLayer> m_layer;
};

} // namespace toolkit
