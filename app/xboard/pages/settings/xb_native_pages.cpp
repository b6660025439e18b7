/*
 * Maps each settings entry to a newly made view of the core client. Most views are constructed
 * directly with the container, while the resources entry goes through the navigation's section
 * builder and falls back to an empty section.
 */
#include "app/xboard/pages/settings/xb_native_pages.h"

#include "app/pages/editor/quick_editor_page.h"
#include "app/providers/navigation_state.h"
#include "app/ui/navigation_item_parts.h"
#include "app/views/backup_and_restore/backup_and_restore_view.h"
#include "app/views/config/advanced_config_view.h"
#include "app/views/connection/requests_view.h"
#include "app/views/general/general_view.h"
#include "app/views/navigation/empty_section.h"
#include "app/views/theme/theme_view.h"

#include "reactive/container.h"

namespace xbpanel {
namespace {

// What the core's navigation builds for the section, or its empty page when it builds nothing.
toolkit::ComponentPtr sectionView(models::PageLabel label, reactive::Container& container,
                                  toolkit::BuildContext& context)
{
    if (const auto builder = container.read(providers::navigationBuilderProvider)) {
        // The cast is not checked at run time, so what builderOf gives for a label must really be
        // a SectionBuilder.
        const auto section =
            std::static_pointer_cast<const navigation::SectionBuilder>(builder->builderOf(label));
        // Both the pointer and the function it holds may be empty, and the function may return no
        // view; each case falls through to the empty section.
        if (section && *section)
            if (toolkit::ComponentPtr view = (*section)(context))
                return view;
    }
    return std::make_shared<views::navigation::EmptySection>(label);
}

} // namespace

toolkit::ComponentPtr xbNativePageView(XbNativePage page, reactive::Container& container,
                                       toolkit::BuildContext& context)
{
    switch (page) {
    case XbNativePage::RecentRequests:
        return std::make_shared<views::connection::RequestsView>(container,
                                                                 models::RequestFeed::Recent);
    case XbNativePage::LiveConnections:
        return std::make_shared<views::connection::RequestsView>(container,
                                                                 models::RequestFeed::Live);
    case XbNativePage::Resources:
        return sectionView(models::PageLabel::Resources, container, context);
    case XbNativePage::Theme:
        return std::make_shared<views::theme::ThemeView>(container);
    case XbNativePage::Backup:
        return std::make_shared<views::backup_and_restore::BackupAndRestoreView>(container);
    case XbNativePage::General:
        return std::make_shared<views::general::GeneralView>(
            container, editor_page::quickEditorPage(container));
    case XbNativePage::Advanced:
        return std::make_shared<views::config::AdvancedConfigView>(
            container, editor_page::quickEditorPage(container));
    }
    // Reached only with a value outside the enumerators. A new enumerator needs its own case, or
    // its row would open a null view.
    return nullptr;
}

} // namespace xbpanel
