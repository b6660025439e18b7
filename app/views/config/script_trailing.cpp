#include "app/views/config/script_trailing.h"

#include "app/widgets/time/last_update_time_text.h"

#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "toolkit/widgets/animated_switcher.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stack_components.h"

#include <chrono>
#include <string>

namespace views::config {
namespace {

using toolkit::ComponentPtr;

// Outgoing and incoming parts end-aligned, so that a narrower one does not jump to the middle.
ComponentPtr endAligned(ComponentPtr current, std::vector<ComponentPtr> previous)
{
    previous.push_back(std::move(current));
    return std::make_shared<toolkit::Stack>(std::move(previous), toolkit::Alignment::centerRight);
}

} // namespace

ComponentPtr ScriptTrailing::build(toolkit::BuildContext& context) const
{
    ComponentPtr shown;
    if (m_updating) {
        shown = std::make_shared<lumiq::KeyedSubtree>(
            toolkit::Key::value(std::string("updating")),
            toolkit::ConstrainedBox::sized(
                kIndicatorSize, kIndicatorSize,
                std::make_shared<lumiq::ActivityIndicator>(
                    lumiq::ActivityIndicatorOptions{.size = kIndicatorSize})));
    } else {
        toolkit::TextStyle footnote =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
        footnote.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
        shown = std::make_shared<lumiq::KeyedSubtree>(
            toolkit::Key::value(std::string("time")),
            std::make_shared<widgets::LastUpdateTimeText>(m_lastUpdateTime, footnote));
    }
    toolkit::AnimatedSwitcherOptions fade;
    fade.duration = lumiq::motionDurationOf(context, std::chrono::milliseconds(300));
    fade.layoutBuilder = endAligned;
    return std::make_shared<toolkit::AnimatedSwitcher>(std::move(shown), std::move(fade));
}

} // namespace views::config
