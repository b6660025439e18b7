#include "app/features/form/option_section.h"

#include "app/ui/list_section.h"

namespace features::form {

toolkit::ComponentPtr optionSection(std::vector<toolkit::ComponentPtr> children,
                                    std::optional<QString> title, std::optional<QString> footer)
{
    return ui::buildAnimatedListSection(std::move(children), std::move(title), std::move(footer));
}

} // namespace features::form
