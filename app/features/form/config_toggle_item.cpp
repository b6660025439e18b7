#include "app/features/form/config_toggle_item.h"

#include "app/ui/list_item.h"

#include "toolkit/widgets/text_components.h"

namespace features::form {

toolkit::ComponentPtr ConfigToggleItem::buildRow(toolkit::BuildContext&,
                                                 const l10n::AppLocalizations& words,
                                                 const bool& value) const
{
    return ui::ListItem::toggle(writer(), std::make_shared<toolkit::Text>(titleText(words)), value,
                                parts().leading);
}

} // namespace features::form
