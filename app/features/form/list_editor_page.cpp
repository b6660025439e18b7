/*
 * Holds the parts of the list editor page that do not depend on its item and key types. The page's
 * templated state decides what to show, fills a parts struct and passes it by value, and the
 * builders here move its contents into widgets. The rest serves the selection: the delete
 * questions are awaited by the page's delete task, and the back entry is synced whenever the
 * selection or the items may have changed.
 */
#include "app/features/form/list_editor_page.h"

#include "app/features/form/collection_glyphs.h"
#include "app/features/form/edit_page_questions.h"
#include "app/features/form/list_editor_add_action.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"

#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/popup/context_menu_region.h"
#include "lumiq_ui/scroll/scroll.h"
#include "lumiq_ui/tonal/tonal_button.h"

#include "reactive/spawn.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/modal_route.h"

#include <utility>

namespace features::form::list_editor_detail {
namespace {

constexpr double kListEditorSideInset = 16;
constexpr double kListEditorBottomSpace = 24;

} // namespace

toolkit::ComponentPtr buildFrame(toolkit::BuildContext& context, FrameParts parts)
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    ui::ScaffoldOptions frame;
    frame.title = std::move(parts.title);
    // While the items load the page sets no body, so an empty box stands in for it.
    frame.body = parts.body ? std::move(parts.body)
                            : toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt);
    frame.isLoading = parts.loading;
    frame.searchState = std::move(parts.search);
    frame.sortable = parts.sortable;
    // Selecting replaces the add button with the bulk actions. Delete stays in the bar when
    // nothing can be deleted, but with an empty callback.
    if (parts.selecting) {
        frame.selectionActions = {
            {.glyph = deleteSelectedGlyph(),
             .onPressed = parts.canDelete ? lumiq::sharedCallback(std::move(parts.onDelete))
                                          : lumiq::SharedCallback(),
             .tooltip = QString::fromStdString(words.delete_())},
            {.glyph = selectAllGlyph(),
             .onPressed = lumiq::sharedCallback(std::move(parts.onSelectAll)),
             .tooltip = QString::fromStdString(words.selectAll())}};
    } else {
        frame.actionViews = {std::make_shared<ListEditorAddAction>(
            std::move(parts.onAdd), std::move(parts.onQuickEdit), std::move(parts.addMenuItems))};
    }
    return std::make_shared<ui::Scaffold>(std::move(frame));
}

toolkit::ComponentPtr buildBody(toolkit::BuildContext& context, BodyParts parts)
{
    // The count is that of the visible rows, so a search without matches ends up here just as an
    // empty list does.
    if (parts.count == 0) {
        toolkit::ComponentPtr add;
        if (parts.onEmptyAdd)
            add = std::make_shared<lumiq::TonalButton>(
                lumiq::TonalButtonSize::Bar, addEntryGlyph(),
                QString::fromStdString(l10n::AppLocalizations::of(context).add()),
                std::move(parts.onEmptyAdd));
        return std::make_shared<lumiq::NullStatus>(
            ui::nullStatusIllustration(parts.emptyIllustration),
            lumiq::NullStatusOptions{.label = std::move(parts.emptyText),
                                     .action = std::move(add),
                                     .illustrationSeed = parts.illustrationSeed});
    }
    // The list scrolls under the bar, so the top inset is the toolbar's extent. At the bottom, a
    // clearance of 34 would give 34 + 24 = 58.
    const toolkit::EdgeInsets padding{kListEditorSideInset, lumiq::toolbarExtentOf(context),
                                      kListEditorSideInset,
                                      lumiq::bottomClearanceOf(context) + kListEditorBottomSpace};
    toolkit::ComponentPtr list;
    // The page asks for the plain list while a search is active, because the indices of filtered
    // rows are not positions in the owner's list.
    if (parts.reorderable) {
        toolkit::ReorderableListOptions items;
        items.itemCount = parts.count;
        items.itemBuilder = std::move(parts.rowBuilder);
        items.onReorder = std::move(parts.onReorder);
        items.itemExtent = parts.itemExtent;
        lumiq::LumiqReorderableListOptions look;
        look.scrollController = parts.controller;
        look.padding = padding;
        list = std::make_shared<lumiq::LumiqReorderableListView>(std::move(items), look);
    } else {
        lumiq::LumiqListItems items;
        items.itemCount = parts.count;
        items.itemBuilder = std::move(parts.rowBuilder);
        items.itemExtent = parts.itemExtent;
        toolkit::ScrollViewOptions scrolling;
        scrolling.scrollable.controller = parts.controller;
        list =
            std::make_shared<lumiq::LumiqListView>(std::move(items), std::move(scrolling), padding);
    }
    // Bar and list must share one controller, or the bar would not follow the list.
    lumiq::ScrollbarOptions bar;
    bar.controller = parts.controller;
    return std::make_shared<lumiq::Scrollbar>(std::move(bar), std::move(list));
}

// Whichever wrapper ends up outermost carries the row's key, so the list can still match the row
// by its item when the order changes.
toolkit::ComponentPtr wrapRow(RowParts parts)
{
    toolkit::ComponentPtr row =
        std::make_shared<lumiq::ItemPositionProvider>(parts.position, std::move(parts.child));
    // No menu differs from an empty one: while selecting, the page passes an empty menu, and the
    // row keeps its context menu wrapper instead of becoming a drag listener.
    if (!parts.menu)
        return std::make_shared<lumiq::ReorderDragStartListener>(parts.index, parts.canReorder,
                                                                 std::move(row), parts.key);
    if (!parts.canReorder)
        return std::make_shared<lumiq::ContextMenuRegion>(std::move(*parts.menu), std::move(row),
                                                          parts.key);
    row = std::make_shared<lumiq::ContextMenuRegion>(std::move(*parts.menu), std::move(row));
    return std::make_shared<lumiq::SortableItem>(parts.index, std::move(row), parts.key);
}

// The title is taken by value so that it lives in the coroutine's frame while the question is
// open. The dialogs are only referenced and must outlive the answer.
QCoro::Task<bool> confirmDelete(presentation::Dialogs& dialogs, QString title)
{
    QCoro::Task<bool> asked = confirmDeleteSelected(
        dialogs, std::make_shared<const l10n::AppLocalizations>(dialogs.words()),
        title.toStdString());
    co_return co_await asked;
}

QCoro::Task<bool> confirmDeleteWith(presentation::Dialogs& dialogs, std::string question)
{
    QCoro::Task<bool> asked =
        confirmDeletion(dialogs, std::make_shared<const l10n::AppLocalizations>(dialogs.words()),
                        std::move(question));
    co_return co_await asked;
}

SelectionBackEntry::~SelectionBackEntry()
{
    release();
}

void SelectionBackEntry::sync(toolkit::BuildContext& context, bool selecting,
                              std::function<void()> onBack)
{
    // Nothing to do when the entry already matches the selection. Selecting a second item
    // therefore keeps the first entry and its onBack.
    if (selecting == (m_entry != nullptr))
        return;
    if (!selecting) {
        release();
        return;
    }
    m_route = toolkit::ModalRoute::enclosing(context);
    // Without an enclosing route nothing is held, so the next sync while selecting tries again.
    if (!m_route)
        return;
    // The callback captures this object, so the object must stay in place and release the entry
    // before it goes.
    m_entry = std::make_shared<toolkit::LocalHistoryEntry>([this, onBack = std::move(onBack)] {
        // Released by the page itself: the selection ended on its own.
        if (!m_entry)
            return;
        // The route has let the entry go already.
        m_entry.reset();
        // Both members are cleared before onBack runs, so a sync that follows the cleared
        // selection finds nothing to release.
        m_route = nullptr;
        onBack();
    });
    m_route->addLocalHistoryEntry(m_entry);
}

void SelectionBackEntry::release()
{
    if (!m_entry)
        return;
    // The member is emptied before the route is told, so if the removal runs the entry's callback,
    // that callback sees null and does not call onBack. The local pointer keeps the entry alive
    // through the call. A second release, as from the destructor after the page's dispose, returns
    // at the check above.
    const std::shared_ptr<toolkit::LocalHistoryEntry> entry = std::move(m_entry);
    toolkit::ModalRoute* route = std::exchange(m_route, nullptr);
    if (route)
        route->removeLocalHistoryEntry(*entry);
}

void runPageTask(QCoro::Task<void> task)
{
    reactive::spawn(std::move(task), "list editor page");
}

} // namespace features::form::list_editor_detail
