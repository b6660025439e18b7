#include "app/features/connection/views/tracker_menu.h"

#include "app/features/connection/views/connection_glyphs.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/dialogs_provider.h"
#include "app/widgets/records/record_filter_scope.h"

namespace features::connection {

namespace {

lumiq::PopupMenuItemPtr copyItem(const std::string& label, std::string text,
                                 const TrackerRowActions& actions)
{
    return std::make_shared<lumiq::PopupMenuItem>(lumiq::PopupMenuItem{
        .label = QString::fromStdString(label),
        .icon = copyGlyph(),
        .onTap = [text = std::move(text), container = actions.container, write = actions.write] {
            if (container)
                presentation::copyTextWithNotice(text, providers::dialogsOf(*container), write);
            else
                write(text);
        }});
}

} // namespace

std::string addressText(const std::string& address, const std::string& port)
{
    if (address.empty())
        return {};
    return port.empty() ? address : address + ":" + port;
}

lumiq::PopupMenuItems trackerMenuItems(const l10n::AppLocalizations& messages,
                                       const models::TrackerInfo& info,
                                       const TrackerRowActions& actions)
{
    lumiq::PopupMenuItems items;
    if (!info.metadata.host.empty())
        items.push_back(copyItem(messages.copyHost(), info.metadata.host, actions));
    if (std::string destination =
            addressText(info.metadata.destinationIP, info.metadata.destinationPort);
        !destination.empty())
        items.push_back(copyItem(messages.copyDestination(), std::move(destination), actions));
    if (actions.close) {
        items.push_back(std::make_shared<lumiq::PopupMenuItem>(
            lumiq::PopupMenuItem{.label = QString::fromStdString(messages.closeConnection()),
                                 .icon = closeConnectionGlyph(),
                                 .onTap = [close = actions.close, info] { close(info); },
                                 .section = lumiq::PopupMenuSection{}}));
    }
    return items;
}

void addRecordFilter(toolkit::BuildContext& context, const models::RecordFilter& filter)
{
    if (const widgets::RecordFilterScope::Add* add =
            widgets::RecordFilterScope::maybeAddOf(context))
        (*add)(filter);
}

} // namespace features::connection
