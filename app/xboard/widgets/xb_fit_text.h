#pragma once

#include "toolkit/painting/alignment.h"
#include "toolkit/painting/text_align.h"
#include "toolkit/painting/text_span.h"
#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <optional>

namespace xbpanel {

// Lays its child out at the size it wants and, when that does not fit, draws it scaled down
// (never up) to fit, placed by the alignment.
class RenderXbScaleDown final : public toolkit::RenderProxyBox {
public:
    explicit RenderXbScaleDown(toolkit::Alignment alignment) : m_alignment(alignment) {}

    void setAlignment(toolkit::Alignment alignment);
    // 1 while the child fits.
    [[nodiscard]] double scale() const { return m_scale; }

    void paint(toolkit::PaintingContext& context, QPointF offset) override;
    void applyPaintTransform(const toolkit::RenderObject& child,
                             QTransform& transform) const override;

protected:
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override;
    void performLayout() override;
    bool hitTestChildren(toolkit::HitTestResult& result, QPointF position) override;

private:
    [[nodiscard]] QTransform childTransform() const;

    toolkit::Alignment m_alignment;
    double m_scale = 1.0;
    QPointF m_childOffset;
};

class XbScaleDown final : public toolkit::RenderComponent {
public:
    XbScaleDown(toolkit::Alignment alignment, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_alignment(alignment)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override;

private:
    toolkit::Alignment m_alignment;
};

struct XbFitTextOptions {
    std::optional<toolkit::TextStyle> style = {};
    std::optional<toolkit::TextAlign> textAlign = {};
    toolkit::Alignment alignment = toolkit::Alignment::centerLeft;
};

// One line of text that shrinks to fit its box rather than wrap: a plain text (drawn as emoji
// text) or a rich span.
class XbFitText final : public toolkit::StatelessComponent {
public:
    XbFitText(QString text, XbFitTextOptions options = {})
        : m_text(std::move(text)), m_options(options)
    {}
    XbFitText(toolkit::TextSpan span, XbFitTextOptions options = {})
        : m_span(std::move(span)), m_options(options)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_text;
    std::optional<toolkit::TextSpan> m_span;
    XbFitTextOptions m_options;
};

} // namespace xbpanel
