#pragma once

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/painting/color.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <memory>

namespace toolkit {

enum class Dismissible { No, Yes };

// What a modal barrier looks like and does; the colour shows at `color.alpha` times the
// animation's value when it is animated.
struct ModalBarrierStyle {
    Color color = Color(0x00000000);
    Dismissible dismissible = Dismissible::Yes;
    QString semanticsLabel;
    // What a tap does, told to assistive technology with the barrier's press action ("Close").
    QString semanticsTapHint;
    // The part of the barrier that something over it covers (a sheet), which assistive
    // technology leaves out of the barrier's node; none leaves out nothing. A change re-announces
    // the node without rebuilding anything, so it may come from a layout.
    std::shared_ptr<ValueNotifier<EdgeInsets>> semanticsClip;
    // Called on a tap when dismissible; the route normally pops itself.
    std::function<void()> onDismiss;
};

// Covers everything below it, takes every press over it, and paints a colour. A tap dismisses
// it when it is dismissible; else the tap is swallowed.
class ModalBarrier final : public StatelessComponent {
public:
    explicit ModalBarrier(ModalBarrierStyle style, Key key = {})
        : StatelessComponent(std::move(key)), m_style(std::move(style))
    {}
    // The colour fades in with the animation (a route's), which must outlive the barrier.
    ModalBarrier(ModalBarrierStyle style, Animation<double>& animation, Key key = {})
        : StatelessComponent(std::move(key)), m_style(std::move(style)), m_animation(&animation)
    {}

    [[nodiscard]] ComponentPtr build(BuildContext& context) const override;

private:
    ModalBarrierStyle m_style;
    Animation<double>* m_animation = nullptr;
};

} // namespace toolkit
