/*
 * Declares a proxy box that shares ownership of its two painters and holds one listener
 * subscription for each, so that either can ask for a repaint independently.
 */
#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/rendering/render_proxy_box.h"

#include <memory>
#include <typeinfo>

namespace toolkit {

// Runs a painter behind its child and another in front of it. Without a child it takes the
// preferred size, within its constraints.
class RenderCustomPaint final : public RenderProxyBox {
public:
    RenderCustomPaint(std::shared_ptr<const CustomPainter> painter,
                      std::shared_ptr<const CustomPainter> foregroundPainter,
                      QSizeF preferredSize = {});
    ~RenderCustomPaint() override;

    // Null when there is no background painter. The pointer is borrowed: this box's share of the
    // painter ends when setPainter installs another.
    [[nodiscard]] const CustomPainter* painter() const { return m_painter.get(); }
    [[nodiscard]] const CustomPainter* foregroundPainter() const
    {
        return m_foregroundPainter.get();
    }
    void setPainter(std::shared_ptr<const CustomPainter> painter);
    void setForegroundPainter(std::shared_ptr<const CustomPainter> painter);
    void setPreferredSize(QSizeF size);

    void paint(PaintingContext& context, QPointF offset) override;

protected:
    QSizeF computeDryLayout(const BoxConstraints& constraints) override;
    void performLayout() override;
    bool hitTestSelf(QPointF position) override;

private:
    // Swaps one painter slot together with its own subscription; passing the slot of one painter
    // with the subscription of the other would leave the wrong listenable followed.
    void replace(std::shared_ptr<const CustomPainter>& slot,
                 std::shared_ptr<const CustomPainter> next, ListenerSubscription& subscription);
    void paintWith(const CustomPainter& painter, PaintingContext& context, QPointF offset);

    std::shared_ptr<const CustomPainter> m_painter;
    std::shared_ptr<const CustomPainter> m_foregroundPainter;
    QSizeF m_preferredSize;
    // The callbacks behind these capture this box, so they must not outlive it.
    ListenerSubscription m_painterSubscription;
    ListenerSubscription m_foregroundSubscription;
};

} // namespace toolkit
