/*
 * Builds a barrier from three layers: semantics outside, an opaque tap detector within, and the
 * colour innermost. When there is an animation, only the colour layer follows it, through a
 * ListenableBuilder. The semantics box listens to the clip itself and updates its node when the
 * insets change.
 */
#include "toolkit/widgets/modal_barrier.h"

#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/rendering/semantics_data.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/render_component.h"

namespace toolkit {

namespace {

ComponentPtr fill(Color color)
{
    return DecoratedBox::colored(color);
}

// The barrier's node, its rectangle less the clip's insets, following the clip as it changes.
class RenderBarrierSemantics final : public RenderProxyBox {
public:
    using Clip = std::shared_ptr<ValueNotifier<EdgeInsets>>;

    RenderBarrierSemantics(SemanticsData data, Clip clip) : m_data(std::move(data))
    {
        setClip(std::move(clip));
    }
    // Passing null removes the listener, which captures this box and must not outlive it.
    ~RenderBarrierSemantics() override { setClip(nullptr); }

    void update(SemanticsData data, Clip clip)
    {
        m_data = std::move(data);
        // Must follow the data assignment, since setClip writes the current insets into the new
        // m_data.
        setClip(std::move(clip));
        markNeedsSemanticsUpdate();
    }
    [[nodiscard]] const SemanticsData* semantics() const override { return &m_data; }

private:
    void setClip(Clip clip)
    {
        // The same clip keeps its listener, but the insets are copied again, because update has
        // just replaced the data that held them.
        if (clip == m_clip) {
            m_data.clipInsets = m_clip ? m_clip->value() : EdgeInsets{};
            return;
        }
        // Unhook before m_clip is overwritten, as the listener id belongs to the old notifier.
        if (m_clip)
            m_clip->removeListener(m_listener);
        m_clip = std::move(clip);
        m_data.clipInsets = m_clip ? m_clip->value() : EdgeInsets{};
        if (m_clip) {
            m_listener = m_clip->addListener([this] {
                m_data.clipInsets = m_clip->value();
                markNeedsSemanticsUpdate();
            });
        }
    }

    SemanticsData m_data;
    Clip m_clip;
    ListenerId m_listener{};
};

class BarrierSemantics final : public RenderComponent {
public:
    BarrierSemantics(SemanticsData data, RenderBarrierSemantics::Clip clip, ComponentPtr child)
        : RenderComponent(onlyChild(std::move(child))), m_data(std::move(data)),
          m_clip(std::move(clip))
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext&) const override
    {
        return std::make_unique<RenderBarrierSemantics>(m_data, m_clip);
    }
    void updateRenderBox(BuildContext&, RenderBox& box) const override
    {
        static_cast<RenderBarrierSemantics&>(box).update(m_data, m_clip);
    }

private:
    SemanticsData m_data;
    RenderBarrierSemantics::Clip m_clip;
};

} // namespace

ComponentPtr ModalBarrier::build(BuildContext&) const
{
    ComponentPtr paint;
    if (m_animation) {
        const Color color = m_style.color;
        Animation<double>* animation = m_animation;
        // Captures the colour and the pointer by value, so the callback does not rely on this
        // component staying alive. With a colour opacity of 0.5 and an animation value of 0.4, the
        // fill gets an alpha of 0.2.
        paint = std::make_shared<ListenableBuilder>(*animation, [color, animation](BuildContext&) {
            return fill(color.withAlpha(color.opacity() * animation->value()));
        });
    } else {
        paint = fill(m_style.color);
    }
    GestureCallbacks callbacks;
    // A handler is set in both cases, so a dismissible barrier with no onDismiss also swallows the
    // tap.
    if (m_style.dismissible == Dismissible::Yes && m_style.onDismiss)
        callbacks.onTap = m_style.onDismiss;
    else
        callbacks.onTap = [] {};
    SemanticsData semantics;
    semantics.label = m_style.semanticsLabel;
    // Otherwise the node has a label but no press action, so assistive technology is not offered a
    // tap that does nothing.
    if (m_style.dismissible == Dismissible::Yes) {
        semantics.onTap = m_style.onDismiss;
        semantics.tapHint = m_style.semanticsTapHint;
    }
    return std::make_shared<BarrierSemantics>(
        std::move(semantics), m_style.semanticsClip,
        std::make_shared<GestureDetector>(std::move(callbacks), std::move(paint),
                                          HitTestBehavior::Opaque));
}

} // namespace toolkit
