#include "app/views/profiles/profile_menu_items.h"

#include "app/l10n/app_localizations.h"

namespace views::profiles {
namespace {

void offer(lumiq::PopupMenuItems& items, const std::string& label,
           const std::function<void()>& action, bool destructive = false)
{
    if (action)
        items.push_back(std::make_shared<const lumiq::PopupMenuItem>(lumiq::PopupMenuItem{
            .label = QString::fromStdString(label), .onTap = action, .destructive = destructive}));
}

} // namespace

lumiq::PopupMenuItems profileMenuItems(models::ProfileType type, const ProfileMenuActions& actions,
                                       const l10n::AppLocalizations& words)
{
    using models::ProfileType;
    lumiq::PopupMenuItems items;
    offer(items, words.edit(), actions.edit);
    if (type == ProfileType::Custom) {
        offer(items, words.rename(), actions.rename);
        offer(items, words.runtimeConfig(), actions.runtimeConfig);
        offer(items, words.delete_(), actions.remove, true);
        return items;
    }
    offer(items, words.extend(), actions.extend);
    const bool subscription = type == ProfileType::Url;
    if (subscription)
        offer(items, words.sync(), actions.sync);
    lumiq::PopupMenuItems more;
    offer(more, words.runtimeConfig(), actions.runtimeConfig);
    if (subscription) {
        offer(more, words.copyLink(), actions.copyLink);
        offer(more, words.qrcode(), actions.qrCode);
    }
    offer(more, words.exportFile(), actions.exportFile);
    if (!more.empty())
        items.push_back(std::make_shared<const lumiq::PopupMenuItem>(lumiq::PopupMenuItem{
            .label = QString::fromStdString(words.more()), .children = std::move(more)}));
    offer(items, words.delete_(), actions.remove, true);
    return items;
}

} // namespace views::profiles
