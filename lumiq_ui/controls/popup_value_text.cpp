#include "lumiq_ui/controls/popup_value_text.h"

#include "lumiq_ui/motion/motion_duration.h"

#include "toolkit/animation/curves.h"
#include "toolkit/animation/interval.h"
#include "toolkit/widgets/animated_size.h"
#include "toolkit/widgets/animated_switcher.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq {
namespace {

using std::chrono::milliseconds;

// The new text comes in over the last 70 % of the switch; the old one stays fully drawn until
// 60 % and goes over the rest (the switcher runs its curve backwards on the way out).
const toolkit::Curve& switchIn()
{
    static const toolkit::Interval curve(0.3, 1.0, toolkit::curves::easeOut());
    return curve;
}

const toolkit::Curve& switchOut()
{
    static const toolkit::Interval curve(0.6, 1.0, toolkit::curves::easeIn());
    return curve;
}

} // namespace

toolkit::ComponentPtr PopupValueText::build(toolkit::BuildContext& context) const
{
    const milliseconds duration = motionDurationOf(context, milliseconds(300));
    const bool rightToLeft =
        toolkit::DirectionScope::maybeOf(context) == toolkit::TextDirection::RightToLeft;
    toolkit::Alignment alignment = m_alignment;
    if (rightToLeft)
        alignment.x = -alignment.x;

    toolkit::TextOptions options;
    options.maxLines = 2;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    // Keyed by its text, so that every change is a new child for the switcher.
    auto text = std::make_shared<toolkit::Text>(m_text, toolkit::TextStyle{}, options,
                                                toolkit::Key::value(m_text.toStdString()));

    toolkit::AnimatedSwitcherOptions switcher;
    switcher.duration = duration;
    switcher.switchInCurve = &switchIn();
    switcher.switchOutCurve = &switchOut();
    switcher.layoutBuilder = [alignment](toolkit::ComponentPtr current,
                                         std::vector<toolkit::ComponentPtr> previous) {
        if (current)
            previous.push_back(std::move(current));
        return std::make_shared<toolkit::Stack>(std::move(previous), alignment);
    };
    return std::make_shared<toolkit::AnimatedSize>(
        std::make_shared<toolkit::AnimatedSwitcher>(std::move(text), switcher), duration,
        toolkit::curves::easeOutCubic(),
        rightToLeft ? toolkit::Alignment::centerLeft : toolkit::Alignment::centerRight);
}

} // namespace lumiq
