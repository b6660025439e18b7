#pragma once

#include "toolkit/rendering/box_constraints.h"
#include "toolkit/rendering/render_object.h"

#include <QRectF>
#include <QTransform>

#include <map>
#include <optional>
#include <vector>

namespace toolkit {

class HitTestResult;

// A render node laid out under box constraints from its parent, painted at an offset,
// hit-tested in its own coordinates. Subclasses give their own layout (performLayout or
// computeDryLayout), painting, intrinsic sizes, baseline and children.
class RenderBox : public RenderObject {
public:
    // Layout.
    void layout(const BoxConstraints& constraints,
                ParentUsesSize parentUsesSize = ParentUsesSize::No);
    [[nodiscard]] const BoxConstraints& constraints() const { return m_constraints; }
    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] bool hasSize() const { return m_hasSize; }
    // The size layout would give under these constraints, without laying out.
    [[nodiscard]] QSizeF dryLayout(const BoxConstraints& constraints);

    [[nodiscard]] double minIntrinsicWidth(double height);
    [[nodiscard]] double maxIntrinsicWidth(double height);
    [[nodiscard]] double minIntrinsicHeight(double width);
    [[nodiscard]] double maxIntrinsicHeight(double width);
    // Distance from the top of the box to its first text baseline, if it has one. Valid after
    // layout.
    [[nodiscard]] std::optional<double> distanceToBaseline();

    [[nodiscard]] QRectF paintBounds() const override { return {QPointF(), m_size}; }

    // Hit testing: adds this box (after any hit children) when the position is inside it and
    // either a child or the box itself claims it. Returns whether the position was claimed, which
    // stops boxes behind this one from being tested.
    virtual bool hitTest(HitTestResult& result, QPointF position);

protected:
    virtual QSizeF computeDryLayout(const BoxConstraints& constraints);
    void performResize() override;
    // Lays out the children and sets the size. The default sizes by computeDryLayout.
    void performLayout() override;
    void setSize(QSizeF size);
    bool dropLayoutCaches() override;

    virtual double computeMinIntrinsicWidth(double height);
    virtual double computeMaxIntrinsicWidth(double height);
    virtual double computeMinIntrinsicHeight(double width);
    virtual double computeMaxIntrinsicHeight(double width);
    virtual std::optional<double> computeDistanceToBaseline();

    virtual bool hitTestSelf(QPointF position);
    virtual bool hitTestChildren(HitTestResult& result, QPointF position);

    // The children a box container was given, each of which must be a box.
    [[nodiscard]] static std::vector<RenderBox*>
    boxesOf(const std::vector<RenderObject*>& children);

private:
    enum class Intrinsic { MinWidth, MaxWidth, MinHeight, MaxHeight };
    double cachedIntrinsic(Intrinsic kind, double extent);

    BoxConstraints m_constraints;
    QSizeF m_size;
    bool m_hasSize = false;

    std::map<std::pair<Intrinsic, double>, double> m_intrinsicCache;
    std::map<std::pair<std::pair<double, double>, std::pair<double, double>>, QSizeF> m_dryCache;
    std::optional<std::optional<double>> m_baselineCache;
};

} // namespace toolkit
