/*
 * Draws a profile's proxy groups as a reorderable list under a header of actions, and turns what
 * is tapped there into store calls or an editor sheet. Building watches the provider of the
 * groups, while copying and the selection's handlers read it again when they run. The selection
 * and the sort mode live in the state object: a handler that changes one does so in setState and
 * then calls syncBack, which settles whether a back action is caught. Nothing here edits the list
 * of groups itself; adding goes through the editor, and the other changes go to the store.
 */
#include "app/views/profiles/custom/groups/custom_proxy_groups_section.h"

#include "app/database/stores/proxy_groups.h"
#include "app/features/form/collection_glyphs.h"
#include "app/features/form/edit_page_questions.h"
#include "app/features/form/list_editor_page.h"
#include "app/features/form/list_editor_selection.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/providers/custom_profile_data_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold_glyphs.h"
#include "app/ui/screen_state.h"
#include "app/views/profiles/custom/group_copies.h"
#include "app/views/profiles/custom/group_deletion_message.h"
#include "app/views/profiles/custom/groups/group_editor_sheet.h"
#include "app/views/profiles/custom/groups/proxy_group_row.h"

#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/lists/effect.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/popup/popup_menu_item.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/reorderable_list.h"
#include "toolkit/widgets/scroll_controller.h"

#include <set>
#include <string>
#include <vector>

namespace views::profiles {
namespace {

using Groups = database::GroupList;
using Words = l10n::AppLocalizations;

constexpr double kSideInset = 16;
// Stands above and below the empty state, and once more under the whole list on top of the bottom
// clearance.
constexpr double kEmptyStateGap = 24;
// The empty state scrolls inside its own box, so the list gives it a height.
constexpr double kEmptyStateHeight = 280;

// Keeps what has to last across rebuilds: the selection, the sort mode, the back entry and the
// scroll controller. The groups are no member, so there is no second copy to bring in line with
// the provider.
class CustomProxyGroupsSectionState final : public ui::ScreenState<CustomProxyGroupsSection> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        // Shared with the rows, which the list builds later.
        const auto groups = std::make_shared<const std::optional<Groups>>(
            watch(providers::proxyGroupsProvider(component().options().profileId)));
        const bool selecting = m_selection.isSelecting(idsOf(*groups));
        const int count = *groups ? static_cast<int>((*groups)->size()) : 0;

        // The leading component and the header row become the list's header, so they scroll with
        // the rows and take no index of their own; row 0 is the first group.
        std::vector<toolkit::ComponentPtr> top;
        if (component().options().leading)
            top.push_back(component().options().leading);
        top.push_back(
            std::make_shared<lumiq::ListHeader>(QString::fromStdString(words.proxyGroup()),
                                                headerActions(context, words, selecting, *groups)));
        toolkit::FlexOptions column;
        // The column stands in a scrolling list, so it takes only the height its children need,
        // and stretches them to the full width.
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;

        toolkit::ReorderableListOptions items;
        items.itemCount = count;
        // Rows may be built after build has returned. The lambda therefore shares ownership of the
        // list and copies the flag, and each row comes from the same groups that itemCount was
        // taken from.
        items.itemBuilder = [this, selecting, groups](toolkit::BuildContext& at, int index) {
            return rowAt(at, index, selecting, *groups);
        };
        // The store is given positions in the shown list, not ids, so the rows have to stand in
        // the store's order for a move to land on the right group.
        items.onReorder = [this](int from, int to) {
            store().order(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
        };
        items.itemExtent = ProxyGroupRow::extentOf(context);
        items.proxyDecorator = [](toolkit::ComponentPtr child, int,
                                  toolkit::Animation<double>& lift) {
            return lumiq::animatedEffect(std::move(child), lift);
        };
        lumiq::LumiqReorderableListOptions look;
        look.header = toolkit::Flex::column(std::move(top), column);
        // The empty state needs a list that is there and empty. With no value yet, count is 0 but
        // no footer is set; with an empty list, count is 0 and the footer shows.
        if (*groups && (*groups)->empty())
            look.footer = std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::symmetric(0, kEmptyStateGap),
                toolkit::ConstrainedBox::sized(
                    std::nullopt, kEmptyStateHeight,
                    std::make_shared<lumiq::NullStatus>(
                        ui::nullStatusIllustration(ui::NullStatusIllustration::Data),
                        lumiq::NullStatusOptions{
                            .label = QString::fromStdString(words.proxyGroupEmpty())})));
        // Reads the optional set a few lines above, and has to do so before items is moved into
        // the list view.
        look.estimatedExtent = *items.itemExtent;
        look.padding = {kSideInset, lumiq::toolbarExtentOf(context), kSideInset,
                        lumiq::bottomClearanceOf(context) + kEmptyStateGap};
        // The view borrows the controller by address. As a member it outlasts each build, where a
        // local would leave the view with a dangling pointer.
        look.scrollController = &m_scroll;
        // The sort mode reaches the rows through this scope in the tree; the item builder is not
        // given it.
        return std::make_shared<lumiq::SortModeScope>(
            m_sortMode, std::make_shared<lumiq::LumiqReorderableListView>(std::move(items), look));
    }

protected:
    // The profile id is taken once for the store and the listener, so one state serves one
    // profile. The listener fires at once and again when the groups change, since a change may
    // take selected groups away and so alter whether a back action should be caught.
    void initState() override
    {
        reactive::Container& container = component().container();
        const std::int64_t profileId = component().options().profileId;
        m_dialogs = container.read(providers::dialogsProvider);
        m_store = container.read(providers::proxyGroupsStoreProvider(profileId));
        listen(
            providers::proxyGroupsProvider(profileId),
            [this](const auto*, const auto&) { syncBack(); }, reactive::Fire::Immediately);
    }
    // The back entry's callback captures this, so it is let go before the state is.
    void dispose() override { m_back.release(); }

private:
    // A single read without a subscription, for use outside build. Build itself uses watch, which
    // is what makes a change of the groups redraw the list.
    [[nodiscard]] std::optional<Groups> groups()
    {
        return container().read(providers::proxyGroupsProvider(component().options().profileId));
    }
    // Keeps the order of the groups. A missing list gives no ids, just as an empty one does, so
    // callers need no case of their own for it.
    [[nodiscard]] static std::vector<std::int64_t> idsOf(const std::optional<Groups>& groups)
    {
        std::vector<std::int64_t> ids;
        if (!groups)
            return ids;
        ids.reserve(groups->size());
        for (const models::ProxyGroup& group : *groups)
            ids.push_back(group.id);
        return ids;
    }

    // Offers one of two sets: delete and select all while selecting, otherwise sort and add.
    // Selecting is tested first, so it decides the header even when the sort mode is on as well.
    std::vector<lumiq::IconButtonData> headerActions(toolkit::BuildContext& context,
                                                     const Words& words, bool selecting,
                                                     const std::optional<Groups>& groups)
    {
        if (selecting)
            return {{.glyph = features::form::deleteSelectedGlyph(),
                     .onPressed = lumiq::sharedCallback([this] { deleteSelected(); }),
                     .tooltip = QString::fromStdString(words.delete_())},
                    {.glyph = features::form::selectAllGlyph(),
                     .onPressed = lumiq::sharedCallback([this] { selectAll(); }),
                     .tooltip = QString::fromStdString(words.selectAll())}};
        std::vector<lumiq::IconButtonData> actions;
        // Sorting needs two groups to make sense, yet the button stays while the mode is on. If
        // deletions leave one group in sort mode, the size test fails but m_sortMode keeps the
        // button, and the mode can still be ended from here.
        if (m_sortMode || (groups && groups->size() >= 2))
            actions.push_back({.glyph = ui::sortGlyph(),
                               .onPressed = lumiq::sharedCallback([this] { toggleSortMode(); }),
                               .tooltip = lumiq::UiLocalizations::of(context).sort(),
                               .isSelected = m_sortMode});
        actions.push_back({.glyph = features::form::addEntryGlyph(),
                           .onPressed = lumiq::sharedCallback([this] { open(std::nullopt); }),
                           .tooltip = QString::fromStdString(words.add())});
        return actions;
    }

    // Builds the row of one group, or null when there is no such group. A negative index turns
    // into a huge unsigned number in the cast, so the one comparison with the size covers both
    // ends.
    toolkit::ComponentPtr rowAt(toolkit::BuildContext& context, int index, bool selecting,
                                const std::optional<Groups>& groups)
    {
        const auto at = static_cast<std::size_t>(index);
        if (!groups || at >= groups->size())
            return nullptr;
        const models::ProxyGroup& group = (*groups)[at];
        // Copied out because the callbacks below run long after this call, when the reference into
        // the list may no longer hold.
        const std::int64_t id = group.id;
        const Words& words = Words::of(context);
        lumiq::PopupMenuItems menu;
        // While selecting the menu stays empty, so acting on a single group is not offered beside
        // the header's actions for the selection.
        if (!selecting)
            menu = {std::make_shared<const lumiq::PopupMenuItem>(
                        lumiq::PopupMenuItem{.label = QString::fromStdString(words.copy()),
                                             .onTap = [this, id] { copy({id}); }}),
                    std::make_shared<const lumiq::PopupMenuItem>(lumiq::PopupMenuItem{
                        .label = QString::fromStdString(words.delete_()),
                        .onTap = [this, id,
                                  question =
                                      words.confirmDeleteProxyGroup()] { remove({id}, question); },
                        .destructive = true})};
        // The open callback captures the whole group by value, so the editor starts from the group
        // as this row drew it. The select callback needs only the id.
        auto row = std::make_shared<ProxyGroupRow>(
            component().container(),
            ProxyGroupRowOptions{.profileId = component().options().profileId,
                                 .group = group,
                                 .selecting = selecting,
                                 .selected = m_selection.isSelected(id),
                                 .onSelect = [this, id] { toggle(id); },
                                 .onOpen = [this, group] { open(group); },
                                 .dialogs = m_dialogs});
        // The key is the group's id and not its index, so after a move a row is matched to the
        // same group and not to whichever group now stands in its place.
        return features::form::list_editor_detail::wrapRow(
            {.child = std::move(row),
             .index = index,
             .position = lumiq::itemPositionForIndex(index, static_cast<int>(groups->size())),
             .menu = std::move(menu),
             .canReorder = true,
             .key = toolkit::Key::value(static_cast<long long>(id))});
    }

    // Needs initState to have run, as that is where m_store is filled.
    [[nodiscard]] database::ProxyGroups& store() const { return *m_store; }

    // Picking or unpicking a group can start or end the selecting, so the back entry is brought in
    // line afterwards.
    void toggle(std::int64_t id)
    {
        setState([&] { m_selection.toggle(id); });
        syncBack();
    }
    // Works on the ids of the groups as they are now, not on those of the last build.
    void selectAll()
    {
        setState([&] { m_selection.toggleSelectAll(idsOf(groups())); });
        syncBack();
    }
    // Leaves the selection alone; the two modes are separate, and either one is enough to hold a
    // back action.
    void toggleSortMode()
    {
        setState([&] { m_sortMode = !m_sortMode; });
        syncBack();
    }
    // A back action while selecting or sorting ends both and keeps the page.
    void syncBack()
    {
        // The provider's listener calls this too, at times of its own, and context() below needs a
        // mounted state.
        if (!isMounted())
            return;
        // Whether to hold the back action is worked out anew from both modes on each call, so
        // callers need not know whether an entry is already in place.
        m_back.sync(context(), m_sortMode || m_selection.isSelecting(idsOf(groups())), [this] {
            setState([this] {
                m_selection.clear();
                m_sortMode = false;
            });
        });
    }

    // Starts the sheet as a task of its own and returns at once. Without a group the editor begins
    // with a new one.
    void open(std::optional<models::ProxyGroup> group)
    {
        if (!isMounted())
            return;
        const CustomProxyGroupsSectionOptions& options = component().options();
        auto opening = openGroupEditor(context(), component().container(), options.profileId,
                                       std::move(group), options.quickEditor);
        reactive::spawn(std::move(opening), "proxy group editor");
    }

    // Copies the named groups, and does nothing while there is no list. The names of the profile's
    // proxies are handed over beside the groups; without profile data that set stays empty and the
    // copying goes on.
    void copy(const std::set<std::int64_t>& ids)
    {
        const std::optional<Groups> shown = groups();
        if (!shown)
            return;
        std::set<std::string> proxyNames;
        const std::optional<models::CustomProfileData> data = component().container().read(
            providers::customProfileDataProvider(component().options().profileId));
        if (data)
            proxyNames.insert(data->proxies.begin(), data->proxies.end());
        store().duplicate(profiles::groupCopies(*shown, ids, proxyNames));
    }

    // Narrows the selection to groups that still exist before asking. If none is left, remove gets
    // an empty set and no question appears.
    void deleteSelected()
    {
        if (!m_dialogs)
            return;
        const std::set<std::int64_t> ids = m_selection.selectedAmong(idsOf(groups()));
        const Words& words = m_dialogs->words();
        remove(ids, words.deleteMultipTip(words.proxyGroup()));
    }
    // Both the row menu and the header end up here. The arguments are taken by value and moved on,
    // since the spawned task outlives this call.
    void remove(std::set<std::int64_t> ids, std::string question)
    {
        if (!m_dialogs || ids.empty())
            return;
        reactive::spawn(removeAsking(std::move(ids), std::move(question)), "delete proxy groups");
    }
    // Waits twice, first for the text of the question and then for the answer. The ids were fixed
    // when the deletion was asked for, so later changes to the selection do not alter what is
    // removed.
    QCoro::Task<void> removeAsking(std::set<std::int64_t> ids, std::string question)
    {
        // The watch lives in the coroutine's frame and can be asked even when the state is gone.
        // That is why it is tested ahead of isMounted, which reads the state itself.
        const reactive::LifetimeToken::Watch alive = this->alive();
        presentation::Dialogs& dialogs = *m_dialogs;
        // A copy of its own, so the task does not depend on the dialogs' words staying as they are
        // across the waits.
        auto words = std::make_shared<const Words>(dialogs.words());
        auto asking = profiles::groupDeletionMessage(component().container(), *words,
                                                     component().options().profileId, ids,
                                                     std::move(question));
        std::string message = co_await asking;
        if (!alive.isAlive() || !isMounted())
            co_return;
        auto confirming = features::form::confirmDeletion(dialogs, words, std::move(message));
        const bool confirmed = co_await confirming;
        if (!confirmed || !alive.isAlive() || !isMounted())
            co_return;
        // Reached only after a yes. A refusal leaves the groups and the selection untouched, so
        // the same selection can be used again.
        store().remove(ids);
        setState([this] { m_selection.clear(); });
        syncBack();
    }

    // Borrowed from the provider and null until initState; the paths to deletion test it first.
    presentation::Dialogs* m_dialogs = nullptr;
    std::shared_ptr<database::ProxyGroups> m_store;
    features::form::ListEditorSelection<std::int64_t> m_selection;
    bool m_sortMode = false;
    features::form::list_editor_detail::SelectionBackEntry m_back;
    toolkit::ScrollController m_scroll;
};

} // namespace

std::unique_ptr<toolkit::State> CustomProxyGroupsSection::createState() const
{
    return std::make_unique<CustomProxyGroupsSectionState>();
}

} // namespace views::profiles
