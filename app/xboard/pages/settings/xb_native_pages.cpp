#include "app/xboard/pages/settings/xb_native_pages.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/navigation_state.h"
#include "app/ui/navigation_item_parts.h"
#include "app/ui/scaffold/base_scaffold.h"
#include "app/views/backup_and_restore/backup_and_restore_view.h"
#include "app/views/connection/requests_view.h"
#include "app/views/navigation/empty_section.h"
#include "app/views/theme/theme_view.h"

#include "reactive/container.h"
#include "toolkit/widgets/layout_components.h"

namespace xbpanel {
namespace {

toolkit::ComponentPtr titledEmptyPage(const std::string& title)
{
    return std::make_shared<ui::BaseScaffold>(
        QString::fromStdString(title), toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt));
}

// What the core's navigation builds for the section, or its empty page when it builds nothing.
toolkit::ComponentPtr sectionView(models::PageLabel label, reactive::Container& container,
                                  toolkit::BuildContext& context)
{
    if (const auto builder = container.read(providers::navigationBuilderProvider)) {
        const auto section =
            std::static_pointer_cast<const navigation::SectionBuilder>(builder->builderOf(label));
        if (section && *section)
            if (toolkit::ComponentPtr view = (*section)(context))
                return view;
    }
    return std::make_shared<navigation::EmptySection>(label);
}

} // namespace

toolkit::ComponentPtr xbNativePageView(XbNativePage page, reactive::Container& container,
                                       toolkit::BuildContext& context)
{
    switch (page) {
    case XbNativePage::RecentRequests:
        return std::make_shared<connection::RequestsView>(container, models::RequestFeed::Recent);
    case XbNativePage::LiveConnections:
        return std::make_shared<connection::RequestsView>(container, models::RequestFeed::Live);
    case XbNativePage::Resources:
        return sectionView(models::PageLabel::Resources, container, context);
    case XbNativePage::Theme:
        return std::make_shared<views::ThemeView>(container);
    case XbNativePage::Backup:
        return std::make_shared<views::BackupAndRestoreView>(container);
    case XbNativePage::General:
        return titledEmptyPage(l10n::AppLocalizations::of(context).general());
    case XbNativePage::Advanced:
        return titledEmptyPage(l10n::AppLocalizations::of(context).advancedConfig());
    }
    return nullptr;
}

} // namespace xbpanel
