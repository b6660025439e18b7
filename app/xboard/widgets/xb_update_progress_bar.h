#pragma once

#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

namespace xbpanel {

// Clips its child to the leading fraction of its width. Asks for a new paint only when the
// fraction changes, so that a rebuild with the same progress repaints nothing.
class RenderXbProgressClip final : public toolkit::RenderProxyBox {
public:
    explicit RenderXbProgressClip(double fraction) : m_fraction(fraction) {}

    void setFraction(double fraction);
    [[nodiscard]] double fraction() const { return m_fraction; }
    void paint(toolkit::PaintingContext& context, QPointF offset) override;

protected:
    bool hitTestChildren(toolkit::HitTestResult& result, QPointF position) override;

private:
    [[nodiscard]] QRectF clipRect() const;
    double m_fraction;
};

class XbProgressClip final : public toolkit::RenderComponent {
public:
    XbProgressClip(double fraction, toolkit::ComponentPtr child)
        : RenderComponent(onlyChild(std::move(child))), m_fraction(fraction)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override;

private:
    double m_fraction;
};

// "37%": the fraction times 100, truncated.
[[nodiscard]] QString xbProgressPercent(double fraction);

// The update's download bar: a faint primary track with the percentage in the primary colour,
// and over it the filled part, a primary gradient clipped to the fraction, with the same
// percentage in white, so that the figure reads over both.
class XbUpdateProgressBar final : public toolkit::StatelessComponent {
public:
    static constexpr double kHeight = 28;

    explicit XbUpdateProgressBar(double fraction) : m_fraction(fraction) {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    double m_fraction;
};

} // namespace xbpanel
