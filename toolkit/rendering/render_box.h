#pragma once

#include "toolkit/rendering/box_constraints.h"
#include "toolkit/rendering/parent_data.h"

#include <QRectF>
#include <QTransform>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

class HitTestResult;
class MouseRegionTarget;
class OffsetLayer;
class PaintingContext;
class PipelineOwner;
class PointerTarget;
struct SemanticsData;

enum class ParentUsesSize { No, Yes };

// A node of the render tree: a box laid out under constraints from its parent, painted at an
// offset, hit-tested in its own coordinates. Subclasses give their own layout (performLayout or
// computeDryLayout), painting, intrinsic sizes, baseline and children.
//
// Layout is lazy: markNeedsLayout() travels up to the nearest relayout boundary (a box whose
// parent does not read its size, or that is sized by its constraints alone), and the pipeline
// owner lays out the marked boundaries at the next frame. Painting works the same way with
// repaint boundaries, which keep a layer of their own between frames.
class RenderBox {
public:
    RenderBox() = default;
    virtual ~RenderBox();
    RenderBox(const RenderBox&) = delete;
    RenderBox& operator=(const RenderBox&) = delete;

    // Tree.
    [[nodiscard]] RenderBox* parent() const { return m_parent; }
    [[nodiscard]] int depth() const { return m_depth; }
    [[nodiscard]] PipelineOwner* owner() const { return m_owner; }
    [[nodiscard]] bool isAttached() const { return m_owner != nullptr; }
    void attach(PipelineOwner& owner);
    void detach();
    virtual void visitChildren(const std::function<void(RenderBox&)>& visitor);
    // Replaces the children in order; the tree of components calls this after building. A leaf
    // accepts only an empty list.
    virtual void setChildren(const std::vector<RenderBox*>& children);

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
    void layout(const BoxConstraints& constraints,
                ParentUsesSize parentUsesSize = ParentUsesSize::No);
    [[nodiscard]] const BoxConstraints& constraints() const { return m_constraints; }
    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] bool hasSize() const { return m_hasSize; }
    [[nodiscard]] bool needsLayout() const { return m_needsLayout; }
    void markNeedsLayout();
    // The size layout would give under these constraints, without laying out.
    [[nodiscard]] QSizeF dryLayout(const BoxConstraints& constraints);

    [[nodiscard]] double minIntrinsicWidth(double height);
    [[nodiscard]] double maxIntrinsicWidth(double height);
    [[nodiscard]] double minIntrinsicHeight(double width);
    [[nodiscard]] double maxIntrinsicHeight(double width);
    // Distance from the top of the box to its first text baseline, if it has one. Valid after
    // layout.
    [[nodiscard]] std::optional<double> distanceToBaseline();

    // Painting.
    virtual void paint(PaintingContext& context, QPointF offset);
    [[nodiscard]] virtual bool isRepaintBoundary() const { return false; }
    [[nodiscard]] bool needsPaint() const { return m_needsPaint; }
    void markNeedsPaint();
    [[nodiscard]] const std::shared_ptr<OffsetLayer>& layer() const { return m_layer; }
    // Maps the child's coordinates into this box's (default: shift by the child's offset).
    virtual void applyPaintTransform(const RenderBox& child, QTransform& transform) const;
    // Maps this box's coordinates into the ancestor's, or into the root's without one.
    [[nodiscard]] QTransform transformTo(const RenderBox* ancestor) const;
    [[nodiscard]] virtual QRectF paintBounds() const { return {QPointF(), m_size}; }

    // Hit testing: adds this box (after any hit children) when the position is inside it and
    // either a child or the box itself claims it. Returns whether the position was claimed, which
    // stops boxes behind this one from being tested.
    virtual bool hitTest(HitTestResult& result, QPointF position);
    // What a hit on this box gives pointer events to, and the mouse region it forms; none by
    // default.
    [[nodiscard]] virtual std::shared_ptr<PointerTarget> pointerTarget() const { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<MouseRegionTarget> mouseRegion() const { return nullptr; }

    [[nodiscard]] virtual const SemanticsData* semantics() const { return nullptr; }

protected:
    virtual bool sizedByParent() const { return false; }
    virtual QSizeF computeDryLayout(const BoxConstraints& constraints);
    // Lays out the children and sets the size. The default sizes by computeDryLayout.
    virtual void performLayout();
    void setSize(QSizeF size);

    virtual double computeMinIntrinsicWidth(double height);
    virtual double computeMaxIntrinsicWidth(double height);
    virtual double computeMinIntrinsicHeight(double width);
    virtual double computeMaxIntrinsicHeight(double width);
    virtual std::optional<double> computeDistanceToBaseline();

    virtual bool hitTestSelf(QPointF position);
    virtual bool hitTestChildren(HitTestResult& result, QPointF position);

    // Gives a new child this parent; a parent that needs its own parent data sets it up here.
    void adoptChild(RenderBox& child);
    void dropChild(RenderBox& child);
    virtual void setupParentData(RenderBox& child);

    // Runs code that may change children (a builder inside layout) without the changes
    // re-marking this box, which is being laid out anyway.
    void invokeLayoutCallback(const std::function<void()>& callback);

private:
    friend class PipelineOwner;
    friend class PaintingContext;

    enum class Intrinsic { MinWidth, MaxWidth, MinHeight, MaxHeight };
    double cachedIntrinsic(Intrinsic kind, double extent);
    void clearCaches();
    void layoutWithoutResize();
    // Forgets a boundary taken from an ancestor, down to the next box that is its own.
    void clearInheritedRelayoutBoundary();

    RenderBox* m_parent = nullptr;
    PipelineOwner* m_owner = nullptr;
    int m_depth = 0;
    std::unique_ptr<ParentData> m_parentData;

    BoxConstraints m_constraints;
    bool m_hasConstraints = false;
    QSizeF m_size;
    bool m_hasSize = false;
    bool m_needsLayout = true;
    bool m_inLayoutCallback = false;
    RenderBox* m_relayoutBoundary = nullptr;

    bool m_needsPaint = true;
    std::shared_ptr<OffsetLayer> m_layer;

    std::map<std::pair<Intrinsic, double>, double> m_intrinsicCache;
    std::map<std::pair<std::pair<double, double>, std::pair<double, double>>, QSizeF> m_dryCache;
    std::optional<std::optional<double>> m_baselineCache;
};

} // namespace toolkit
