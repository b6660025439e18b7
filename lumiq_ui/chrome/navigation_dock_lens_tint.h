#pragma once

#include "lumiq_ui/motion/spring.h"

#include "toolkit/foundation/text_direction.h"
#include "toolkit/painting/color.h"
#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/widgets/render_component.h"

#include <memory>

namespace lumiq {

// Which part of a dock item's content a copy of it draws: what lies under the lens (tinted and
// magnified, for a layer that is itself clipped to the lens), what lies outside it, or all of it.
enum class LensPart { Inside, Outside, Both };

// The springs a dock item's content follows: the lens (position in items, lift, squash) and the
// item's own lean. Weak, since the bar that owns them may drop them before the item's box goes.
struct LensTintMotion {
    std::weak_ptr<Spring> lens;
    std::weak_ptr<Spring> jelly;
    std::weak_ptr<Spring> lift;
    std::weak_ptr<Spring> lean;

    bool operator==(const LensTintMotion& other) const;
};

struct LensTintValues {
    LensPart part = LensPart::Both;
    LensTintMotion motion;
    double lensWidth = 0.0;
    int index = 0;
    // What the content turns under the lens.
    toolkit::Color accent;
    toolkit::TextDirection direction = toolkit::TextDirection::LeftToRight;
};

// Paints a dock item's content split at the lens outline: outside it as it is, leaning with the
// item's spring; under it in the accent colour and magnified while the lens is lifted. Only an
// item the lens overlaps gets clips and a colour filter; the rest paint plainly. The springs
// repaint it directly, so moving the lens never rebuilds an item.
class RenderLensTint final : public toolkit::RenderProxyBox {
public:
    explicit RenderLensTint(LensTintValues values);
    ~RenderLensTint() override;
    RenderLensTint(const RenderLensTint&) = delete;
    RenderLensTint& operator=(const RenderLensTint&) = delete;

    void setValues(LensTintValues values);
    [[nodiscard]] const LensTintValues& values() const { return m_values; }

    // The lens in this item's coordinates, mirrored in right-to-left layouts.
    [[nodiscard]] QRectF lensRect() const;
    // Whether the last paint split the content at the lens (rather than painting it plainly).
    [[nodiscard]] bool paintedSplit() const { return m_paintedSplit; }

    void paint(toolkit::PaintingContext& context, QPointF offset) override;
    void applyPaintTransform(const toolkit::RenderObject& child,
                             QTransform& transform) const override;

private:
    struct Subscription {
        std::weak_ptr<Spring> spring;
        Spring::ListenerId id = 0;
    };

    void subscribe();
    void unsubscribe();
    [[nodiscard]] double leanShift() const;

    LensTintValues m_values;
    std::vector<Subscription> m_subscriptions;
    bool m_paintedSplit = false;
};

class LensTint final : public toolkit::RenderComponent {
public:
    LensTint(LensTintValues values, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_values(std::move(values))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override;

private:
    LensTintValues m_values;
};

} // namespace lumiq
