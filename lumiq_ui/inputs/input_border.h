#pragma once

#include "toolkit/painting/border_radius.h"
#include "toolkit/painting/color.h"
#include "toolkit/painting/shape_border.h"

#include <memory>
#include <optional>

namespace lumiq {

// The outline of a kit text input: a shape border that can also scale itself and blend with
// another input border, so that the decorator can animate between the outlines of two states.
class InputBorder : public toolkit::ShapeBorder {
public:
    using ShapeBorder::ShapeBorder;

    [[nodiscard]] const toolkit::BorderSide& borderSide() const { return side(); }

    // The border with its side width and radii multiplied by t; at t <= 0 the side draws nothing.
    [[nodiscard]] virtual std::shared_ptr<const InputBorder> scale(double t) const = 0;
    // This border reached from `from` (none: grown from nothing) at t, or none when the two
    // kinds do not blend.
    [[nodiscard]] virtual std::shared_ptr<const InputBorder> lerpFrom(const InputBorder* from,
                                                                      double t) const = 0;
    // This border on its way to `to` (none: shrinking to nothing) at t, or none when the two
    // kinds do not blend.
    [[nodiscard]] virtual std::shared_ptr<const InputBorder> lerpTo(const InputBorder* to,
                                                                    double t) const = 0;

    // Fills the area the outline encloses.
    void
    paintInterior(toolkit::Canvas& canvas, const QRectF& rect, toolkit::Color color,
                  toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight) const;
};

// The border between a and b at t: the blend either of them offers, asking the target first;
// borders that do not blend switch from a to b at the midpoint.
[[nodiscard]] std::shared_ptr<const InputBorder>
lerpInputBorder(const std::shared_ptr<const InputBorder>& a,
                const std::shared_ptr<const InputBorder>& b, double t);

// The kit's input outline: a rounded superellipse with one side.
class AppInputBorder final : public InputBorder {
public:
    // A black side 1 wide inside the edge, corners of radius 16.
    explicit AppInputBorder(toolkit::BorderSide side = {},
                            toolkit::BorderRadius radius = toolkit::BorderRadius::circular(16))
        : InputBorder(side), m_borderRadius(radius)
    {}

    [[nodiscard]] static AppInputBorder kitDefault() { return AppInputBorder(); }

    [[nodiscard]] const toolkit::BorderRadius& borderRadius() const { return m_borderRadius; }
    [[nodiscard]] AppInputBorder
    copyWith(std::optional<toolkit::BorderRadius> radius = std::nullopt,
             std::optional<toolkit::BorderSide> side = std::nullopt) const
    {
        return AppInputBorder(side.value_or(borderSide()), radius.value_or(m_borderRadius));
    }
    [[nodiscard]] AppInputBorder scaledBy(double t) const;

    [[nodiscard]] std::shared_ptr<const ShapeBorder>
    withSide(toolkit::BorderSide side) const override;
    [[nodiscard]] bool equals(const ShapeBorder& other) const override;
    [[nodiscard]] std::shared_ptr<const InputBorder> scale(double t) const override;
    [[nodiscard]] std::shared_ptr<const InputBorder> lerpFrom(const InputBorder* from,
                                                              double t) const override;
    [[nodiscard]] std::shared_ptr<const InputBorder> lerpTo(const InputBorder* to,
                                                            double t) const override;

    bool operator==(const AppInputBorder& other) const
    {
        return borderSide() == other.borderSide() && m_borderRadius == other.m_borderRadius;
    }

protected:
    [[nodiscard]] QPainterPath pathInflatedBy(const QRectF& rect, double delta,
                                              toolkit::TextDirection direction) const override;

private:
    toolkit::BorderRadius m_borderRadius;
};

// The border that draws no line; its outline is the plain rectangle.
class NoInputBorder final : public InputBorder {
public:
    [[nodiscard]] static const std::shared_ptr<const NoInputBorder>& instance();

    [[nodiscard]] std::shared_ptr<const ShapeBorder>
    withSide(toolkit::BorderSide side) const override;
    [[nodiscard]] bool equals(const ShapeBorder& other) const override;
    [[nodiscard]] std::shared_ptr<const InputBorder> scale(double t) const override;
    [[nodiscard]] std::shared_ptr<const InputBorder> lerpFrom(const InputBorder*,
                                                              double) const override
    {
        return nullptr;
    }
    [[nodiscard]] std::shared_ptr<const InputBorder> lerpTo(const InputBorder*,
                                                            double) const override
    {
        return nullptr;
    }

    NoInputBorder() : InputBorder(toolkit::BorderSide::none()) {}

protected:
    [[nodiscard]] QPainterPath pathInflatedBy(const QRectF& rect, double delta,
                                              toolkit::TextDirection direction) const override;
};

} // namespace lumiq
