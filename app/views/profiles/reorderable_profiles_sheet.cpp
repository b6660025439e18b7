/*
 * Lets the profiles be dragged into a new order on a private copy and merges that order into the
 * stored list on saving. Each drag replaces the copy and rebuilds the rows from it. Saving closes
 * the sheet first and then passes on the merged list, so nothing after the pop may rely on the
 * sheet's state. Leaving the sheet any other way drops the copy.
 */
#include "app/views/profiles/reorderable_profiles_sheet.h"

#include "app/common/collection_utilities.h"
#include "app/database/stores/profiles_dao.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/actions/profiles_action.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/screen_actions.h"
#include "app/ui/scaffold/scaffold.h"

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/sheet/sheet_scopes.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"

#include <set>

namespace views::profiles {
namespace {

using toolkit::ComponentPtr;

// The sheet's order over the list as stored now: profiles deleted while the sheet was open
// are left out, and those added meanwhile follow in their stored order.
std::vector<models::Profile> inSheetOrder(const std::vector<models::Profile>& sheet,
                                          const std::vector<models::Profile>& stored)
{
    // A sheet order of ids 3, 1, 2 over a stored list of 1, 3, 4 gives 3, 1, 4: 2 was deleted
    // meanwhile and 4 was added.
    std::vector<models::Profile> ordered;
    std::set<std::int64_t> placed;
    for (const models::Profile& profile : sheet)
        if (const models::Profile* now = database::findProfileById(stored, profile.id)) {
            // The stored profile is taken, not the sheet's older copy, so changes made to it while
            // the sheet was open survive; the sheet contributes just the order.
            ordered.push_back(*now);
            placed.insert(profile.id);
        }
    // Whatever the first pass did not place is new since the sheet opened and goes to the end.
    for (const models::Profile& profile : stored)
        if (!placed.contains(profile.id))
            ordered.push_back(profile);
    return ordered;
}

// m_working is the one thing that changes here: onReorder replaces it, build draws it and save
// reads it.
class ReorderableProfilesSheetState final : public toolkit::StateOf<ReorderableProfilesSheet> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const int count = int(m_working.size());
        toolkit::ReorderableListOptions items;
        items.itemCount = count;
        // The count is fixed for this build while the profile is looked up in m_working when a row
        // is built, so a change to the list's length would have to come with a rebuild.
        items.itemBuilder = [this, count](toolkit::BuildContext&, int index) -> ComponentPtr {
            const models::Profile& profile = m_working[std::size_t(index)];
            lumiq::DecorationListItemOptions row;
            row.trailing = std::make_shared<lumiq::SortHandle>(index);
            row.padding = toolkit::EdgeInsets{16, 0, 0, 0};
            ComponentPtr item = std::make_shared<lumiq::ItemPositionProvider>(
                lumiq::itemPositionForIndex(index, count),
                std::make_shared<lumiq::DecorationListItem>(
                    std::make_shared<toolkit::Text>(QString::fromStdString(profile.displayLabel())),
                    std::move(row)));
            // The key comes from the profile's id because the index changes with each drag; it
            // lets a row be recognised after it has moved.
            return std::make_shared<lumiq::ReorderDragStartListener>(
                index, true, std::move(item), toolkit::Key::value(std::to_string(profile.id)));
        };
        // The indexes are passed on just as the list reports them, so reorderList has to count
        // newIndex the way the list does.
        items.onReorder = [this](int oldIndex, int newIndex) {
            m_working =
                common::reorderList(m_working, std::size_t(oldIndex), std::size_t(newIndex));
            // Called after the new order is in place, so the rebuild gives each row and its handle
            // their new indexes.
            setState();
        };
        lumiq::LumiqReorderableListOptions look;
        look.padding = toolkit::EdgeInsets{16, lumiq::headerExtentOf(context), 16,
                                           lumiq::bottomClearanceOf(context) + 32};
        ui::ScaffoldOptions frame;
        frame.title = QString::fromStdString(words.profilesSort());
        frame.body = std::make_shared<lumiq::LumiqReorderableListView>(std::move(items), look);
        frame.actions = {lumiq::IconButtonData{.glyph = lumiq::checkGlyph(),
                                               .onPressed = m_save,
                                               .tooltip = QString::fromStdString(words.save())}};
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

protected:
    void initState() override
    {
        // A copy, taken once: drags leave the component's list as it was, and a rebuild does not
        // bring the old order back.
        m_working = component().profiles();
        m_save = lumiq::sharedCallback([this] { save(); });
    }

private:
    // Closes the sheet and then stores the order. Without a navigator the pop is skipped and the
    // order is stored all the same.
    void save()
    {
        // Popping can tear down this state, so the container and the order are put in locals first
        // and nothing below the pop touches a member.
        reactive::Container& container = component().container();
        const std::vector<models::Profile> sheet = m_working;
        if (toolkit::NavigatorState* navigator = toolkit::Navigator::of(context()))
            navigator->pop();
        // The stored list is read at this point, not when the sheet opened, so the merge sees
        // additions and deletions made in between.
        providers::profilesActionOf(container).reorderProfiles(
            inSheetOrder(sheet, container.read(providers::profilesProvider)));
    }

    std::vector<models::Profile> m_working;
    lumiq::SharedCallback m_save;
};

} // namespace

std::unique_ptr<toolkit::State> ReorderableProfilesSheet::createState() const
{
    return std::make_unique<ReorderableProfilesSheetState>();
}

void showReorderableProfilesSheet(toolkit::BuildContext& context, reactive::Container& container,
                                  std::vector<models::Profile> profiles)
{
    // Returns without waiting for the sheet to close; a new order reaches the store through save,
    // not through a result. The container is captured by reference and must outlive the sheet.
    reactive::spawn(
        lumiq::showSheet(
            [&container, profiles = std::move(profiles)](toolkit::BuildContext&) -> ComponentPtr {
                // The list is copied and not moved out of the closure, so the builder can run more
                // than once.
                return std::make_shared<ReorderableProfilesSheet>(container, profiles);
            },
            context),
        "profile order sheet");
}

} // namespace views::profiles
