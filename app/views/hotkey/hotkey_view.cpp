#include "app/views/hotkey/hotkey_view.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/hot_action_group.h"
#include "app/ui/list_section.h"
#include "app/ui/scaffold/base_scaffold.h"
#include "app/views/hotkey/hot_key_item.h"
#include "app/views/hotkey/hotkey_description_card.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/lumiq_list.h"

#include "toolkit/widgets/flex_components.h"

namespace views::hotkey {

toolkit::ComponentPtr HotKeyView::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    std::vector<toolkit::ComponentPtr> entries{std::make_shared<HotkeyDescriptionCard>()};
    for (const l10n::HotActionGroup& group : l10n::hotActionGroups(words)) {
        std::vector<toolkit::ComponentPtr> rows;
        for (const models::HotAction action : group.actions)
            rows.push_back(std::make_shared<HotKeyItem>(m_container, action));
        entries.push_back(
            ui::buildListSection(std::move(rows), QString::fromStdString(group.title)));
    }
    const toolkit::EdgeInsets padding{16, lumiq::headerExtentOf(context), 16,
                                      lumiq::bottomClearanceOf(context) + 20};
    const int count = int(entries.size());
    return std::make_shared<ui::BaseScaffold>(
        QString::fromStdString(words.hotkeyManagement()),
        std::make_shared<lumiq::LumiqListView>(
            lumiq::LumiqListItems{
                .itemCount = count,
                .itemBuilder =
                    [entries = std::move(entries)](toolkit::BuildContext&, int index) {
                        return entries[std::size_t(index)];
                    }},
            toolkit::ScrollViewOptions{}, padding));
}

} // namespace views::hotkey
