/*
 * Lays the kit switch out in an OverflowBox inside a fixed slot, so a tap target larger than the
 * slot spills over it without changing the row's size.
 */
#include "app/views/dashboard/dashboard_switch.h"

#include "lumiq_ui/toggles/switch.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/overflow_box.h"

namespace views::dashboard {

toolkit::ComponentPtr DashboardSwitch::build(toolkit::BuildContext&) const
{
    return toolkit::ConstrainedBox::sized(
        kSlotWidth, kSlotHeight,
        std::make_shared<toolkit::OverflowBox>(std::make_shared<lumiq::Switch>(lumiq::SwitchOptions{
            .value = m_value, .onChanged = m_onChanged, .semanticLabel = m_label})));
}

} // namespace views::dashboard
