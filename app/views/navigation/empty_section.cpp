#include "app/views/navigation/empty_section.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/enum_labels.h"

#include "lumiq_ui/app_bar.h"
#include "lumiq_ui/scaffold.h"
#include "lumiq_ui/scaffold_bar.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace navigation {

toolkit::ComponentPtr EmptySection::build(toolkit::BuildContext& context) const
{
    const QString title =
        QString::fromStdString(l10n::pageLabelText(l10n::AppLocalizations::of(context), m_label));
    auto bar = std::make_shared<lumiq::ScaffoldBar>(lumiq::ScaffoldBarOptions{
        .builder = [title](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            return std::make_shared<lumiq::AppBar>(
                lumiq::AppBarOptions{.title = std::make_shared<toolkit::Text>(title)});
        }});
    return std::make_shared<lumiq::LumiqScaffold>(
        lumiq::ScaffoldOptions{.appBar = std::move(bar),
                               .body = toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt)});
}

} // namespace navigation
