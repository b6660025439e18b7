#include "app/views/navigation/empty_section.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/enum_labels.h"
#include "app/ui/scaffold/scaffold.h"

#include "toolkit/widgets/layout_components.h"

namespace views::navigation {

toolkit::ComponentPtr EmptySection::build(toolkit::BuildContext& context) const
{
    return std::make_shared<ui::Scaffold>(
        ui::ScaffoldOptions{.body = toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt),
                            .title = QString::fromStdString(l10n::pageLabelText(
                                l10n::AppLocalizations::of(context), m_label))});
}

} // namespace views::navigation
