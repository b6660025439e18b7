#include "toolkit/widgets/modal_barrier.h"

#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/semantics.h"

namespace toolkit {

namespace {

ComponentPtr fill(Color color)
{
    return DecoratedBox::colored(color);
}

} // namespace

ComponentPtr ModalBarrier::build(BuildContext&) const
{
    ComponentPtr paint;
    if (m_animation) {
        const Color color = m_style.color;
        Animation<double>* animation = m_animation;
        paint = std::make_shared<ListenableBuilder>(*animation, [color, animation](BuildContext&) {
            return fill(color.withAlpha(color.opacity() * animation->value()));
        });
    } else {
        paint = fill(m_style.color);
    }
    GestureCallbacks callbacks;
    if (m_style.dismissible == Dismissible::Yes && m_style.onDismiss)
        callbacks.onTap = m_style.onDismiss;
    else
        callbacks.onTap = [] {};
    SemanticsData semantics;
    semantics.label = m_style.semanticsLabel;
    if (m_style.dismissible == Dismissible::Yes)
        semantics.onTap = m_style.onDismiss;
    return std::make_shared<Semantics>(
        std::move(semantics), std::make_shared<GestureDetector>(
                                  std::move(callbacks), std::move(paint), HitTestBehavior::Opaque));
}

} // namespace toolkit
