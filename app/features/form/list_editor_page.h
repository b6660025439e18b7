#pragma once

#include "app/common/search_query.h"
#include "app/features/form/config_selector.h"
#include "app/features/form/list_editor_items.h"
#include "app/features/form/list_editor_selection.h"
#include "app/features/form/previous_positions.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/app_bar_search_state.h"

#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/popup/popup_menu_item.h"

#include "reactive/lifetime_token.h"
#include "reactive/subscription.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace presentation {
class Dialogs;
}
namespace toolkit {
class LocalHistoryEntry;
class ModalRoute;
} // namespace toolkit

namespace features::form {

// What a caller's row is built from. `toggle` adds or removes the item's key in the page's
// selection.
template <typename T>
struct ListEditorRow {
    const T& item;
    int index = 0;
    bool selecting = false;
    bool selected = false;
    std::function<void()> toggle;
};

template <typename T, typename K>
struct ListEditorPageOptions {
    // The page's title and the noun of its delete question.
    QString title;
    // None while the caller's holder is still loading.
    ConfigSelector<ListEditorItems<T>> items;
    std::function<toolkit::ComponentPtr(toolkit::BuildContext&, reactive::Container&,
                                        const ListEditorRow<T>&)>
        itemBuilder;
    std::function<void(int oldIndex, int newIndex)> onReorder;
    std::function<void()> onAdd;
    // None: the add menu offers no quick edit.
    std::function<void()> onQuickEdit = {};
    // Extra entries of the add menu, between Add and Quick edit.
    lumiq::PopupMenuItems addMenuItems = {};
    QString emptyText = {};
    ui::NullStatusIllustration emptyIllustration = ui::NullStatusIllustration::Data;
    // Whether the empty state offers onAdd as a button too, for a page whose bar alone would
    // hide the one thing to do next.
    bool emptyAdd = false;
    // Every row this tall; of any height without one.
    std::optional<double> itemExtent = {};
    std::function<K(const T&)> keyOf;
    // Deletes the items of these keys.
    std::function<void(const std::set<K>&)> onDelete;
    // None: the page offers no search.
    std::function<std::vector<std::optional<std::string>>(const T&)> searchTexts = {};
    // None: rows have no context menu and the page no sort mode.
    std::function<lumiq::PopupMenuItems(const T&)> menuItems = {};
    // Asks the delete question; it outlives the page.
    presentation::Dialogs* dialogs = nullptr;
    // The delete question for the keys about to go; none asks the title's default question.
    std::function<QCoro::Task<std::string>(std::set<K>)> deleteQuestion = {};
    // Fixes the empty state's random look.
    std::optional<std::uint32_t> illustrationSeed = {};
};

namespace list_editor_detail {

// The bar and body of one build, as the page's state decided them.
struct FrameParts {
    QString title;
    bool loading = false;
    bool selecting = false;
    bool canDelete = false;
    std::function<void()> onDelete;
    std::function<void()> onSelectAll;
    std::function<void()> onAdd;
    std::function<void()> onQuickEdit;
    lumiq::PopupMenuItems addMenuItems;
    ui::AppBarSearchStatePtr search;
    bool sortable = false;
    toolkit::ComponentPtr body;
};
[[nodiscard]] toolkit::ComponentPtr buildFrame(toolkit::BuildContext& context, FrameParts parts);

struct BodyParts {
    int count = 0;
    std::function<toolkit::ComponentPtr(toolkit::BuildContext&, int index)> rowBuilder;
    // A plain list otherwise.
    bool reorderable = false;
    std::function<void(int oldIndex, int newIndex)> onReorder;
    std::optional<double> itemExtent;
    toolkit::ScrollController* controller = nullptr;
    QString emptyText;
    ui::NullStatusIllustration emptyIllustration = ui::NullStatusIllustration::Data;
    // None: the empty state has no button.
    std::function<void()> onEmptyAdd;
    std::optional<std::uint32_t> illustrationSeed;
};
// The empty state when there is no row, else the scrolling list between the bar and the bottom.
[[nodiscard]] toolkit::ComponentPtr buildBody(toolkit::BuildContext& context, BodyParts parts);

struct RowParts {
    toolkit::ComponentPtr child;
    int index = 0;
    lumiq::ItemPosition position = lumiq::ItemPosition::Middle;
    // None: the row has no context menu, and a drag anywhere on it reorders.
    std::optional<lumiq::PopupMenuItems> menu;
    bool canReorder = false;
    toolkit::Key key;
};
// The caller's row placed in the list: its position, and its context menu and sort mode or its
// drag to reorder.
[[nodiscard]] toolkit::ComponentPtr wrapRow(RowParts parts);

// Asks the delete question for the page's title; true only when confirmed.
[[nodiscard]] QCoro::Task<bool> confirmDelete(presentation::Dialogs& dialogs, QString title);
// Asks the caller's delete question; true only when confirmed.
[[nodiscard]] QCoro::Task<bool> confirmDeleteWith(presentation::Dialogs& dialogs,
                                                  std::string question);

// While held, a back action on the page's route ends the selection instead of leaving.
class SelectionBackEntry final {
public:
    ~SelectionBackEntry();

    // Held while selecting; onBack runs when a back action took the entry.
    void sync(toolkit::BuildContext& context, bool selecting, std::function<void()> onBack);
    void release();

private:
    std::shared_ptr<toolkit::LocalHistoryEntry> m_entry;
    toolkit::ModalRoute* m_route = nullptr;
};
// Starts a page's task, which nobody awaits, logging its failure.
void runPageTask(QCoro::Task<void> task);

template <typename K>
[[nodiscard]] toolkit::Key rowKeyOf(const K& key)
{
    if constexpr (std::is_integral_v<K> || std::is_enum_v<K>)
        return toolkit::Key::value(static_cast<long long>(key));
    else if constexpr (std::is_same_v<K, QString>)
        return toolkit::Key::value(key.toStdString());
    else
        return toolkit::Key::value(std::string(key));
}

} // namespace list_editor_detail

// A full page over items a caller keeps in a state holder: search, a selection with bulk
// delete, optional context menus and a sort mode. It changes no item itself: adding, editing,
// reordering and deleting go to the caller's callbacks, and the holder's change rebuilds the
// page. Nothing reorders while a search is active. T and K compare with ==, K orders with <.
template <typename T, typename K>
class ListEditorPage final : public toolkit::StatefulComponent {
public:
    ListEditorPage(reactive::Container& container, ListEditorPageOptions<T, K> options,
                   toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_options(std::move(options))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const ListEditorPageOptions<T, K>& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    ListEditorPageOptions<T, K> m_options;
};

template <typename T, typename K>
class ListEditorPageState final : public toolkit::StateOf<ListEditorPage<T, K>> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ListEditorPageOptions<T, K>& options = this->component().options();
        refreshIfStale();
        list_editor_detail::FrameParts frame;
        frame.title = options.title;
        frame.search = options.searchTexts ? m_search : nullptr;
        if (!m_items) {
            m_visible.clear();
            m_visibleKeys.clear();
            frame.loading = true;
            frame.onAdd = options.onAdd;
            frame.onQuickEdit = options.onQuickEdit;
            frame.addMenuItems = options.addMenuItems;
            return list_editor_detail::buildFrame(context, std::move(frame));
        }
        showVisible();
        m_selecting = m_selection.isSelecting(m_allKeys);
        m_canReorder = !searching();
        forgetMovedRows();

        frame.selecting = m_selecting;
        frame.canDelete = m_selection.canDelete(m_visibleKeys);
        frame.onDelete = [this] { handleDelete(); };
        frame.onSelectAll = [this] {
            this->setState([this] { m_selection.toggleSelectAll(m_visibleKeys); });
            syncBackEntry();
        };
        frame.onAdd = options.onAdd;
        frame.onQuickEdit = options.onQuickEdit;
        frame.addMenuItems = options.addMenuItems;
        frame.sortable = bool(options.menuItems) && !m_selecting && m_items->size() > 1;

        list_editor_detail::BodyParts body;
        body.count = static_cast<int>(m_visible.size());
        body.rowBuilder = [this](toolkit::BuildContext& at, int index) { return rowAt(at, index); };
        body.reorderable = m_canReorder;
        body.onReorder = options.onReorder;
        body.itemExtent = options.itemExtent;
        body.controller = &m_scroll;
        body.emptyText = options.emptyText;
        body.emptyIllustration = options.emptyIllustration;
        if (options.emptyAdd)
            body.onEmptyAdd = options.onAdd;
        body.illustrationSeed = options.illustrationSeed;
        frame.body = list_editor_detail::buildBody(context, std::move(body));
        return list_editor_detail::buildFrame(context, std::move(frame));
    }

    // The selection, as the page's tests and the bar read it.
    [[nodiscard]] std::set<K> selectedKeys() const { return m_selection.selectedAmong(m_allKeys); }

protected:
    void initState() override
    {
        m_search = std::make_shared<const ui::AppBarSearchState>(
            ui::AppBarSearchState{[this](const QString& text) { handleSearch(text); }});
        watch();
    }
    // Another page: every row is built again, and its items may come from elsewhere.
    void didUpdateComponent(const toolkit::Component&) override
    {
        m_rows.clear();
        m_stale = true;
        watch();
    }
    void dispose() override
    {
        m_watch.close();
        m_back.release();
    }

private:
    // A row as it was last built, with what it was built from besides its item: a row whose
    // item changes is forgotten when the holder's change is read.
    struct RememberedRow {
        int index = 0;
        lumiq::ItemPosition position = lumiq::ItemPosition::Middle;
        bool selecting = false;
        bool selected = false;
        bool canReorder = false;
        toolkit::ComponentPtr row;
    };

    void watch()
    {
        const ListEditorPage<T, K>& page = this->component();
        m_watch = page.options().items.listen(page.container(), [this] {
            m_stale = true;
            this->setState();
            syncBackEntry();
        });
    }

    // The holder is read only after it changed: a keystroke or a tap that rebuilds the page
    // copies none of its items, and a list the page already has is no change. Haystacks and
    // rows of the items that stayed the same are kept; only items that have either are
    // compared with what they were, so a drop among many thousand rows compares a screenful.
    void refreshIfStale()
    {
        if (!m_stale)
            return;
        m_stale = false;
        const ListEditorPageOptions<T, K>& options = this->component().options();
        std::shared_ptr<const std::vector<T>> items =
            options.items.read(this->component().container()).list();
        if (items == m_items)
            return;
        std::vector<K> keys;
        std::vector<std::string> haystacks;
        if (!items) {
            m_rows.clear();
        } else {
            keys.reserve(items->size());
            for (const T& item : *items)
                keys.push_back(options.keyOf(item));
            const bool keepHaystacks = hasHaystacks() && !m_haystacks.empty();
            const PreviousPositions<K> previous(m_allKeys, keys);
            for (std::size_t at = 0; at < keys.size(); ++at) {
                const auto remembered = m_rows.find(keys[at]);
                if (remembered == m_rows.end() && !keepHaystacks)
                    continue;
                const std::optional<std::size_t> was = previous.of(at, keys[at]);
                const bool same = was && (*m_items)[*was] == (*items)[at];
                if (!same && remembered != m_rows.end())
                    m_rows.erase(remembered);
                if (keepHaystacks)
                    haystacks.push_back(
                        same ? m_haystacks[*was]
                             : common::SearchQuery::haystackOf(options.searchTexts((*items)[at])));
            }
        }
        m_items = std::move(items);
        m_allKeys = std::move(keys);
        m_haystacks = std::move(haystacks);
    }

    // Made on the first search, not for a page nobody searches.
    [[nodiscard]] bool hasHaystacks() const
    {
        return m_items && m_haystacks.size() == m_items->size();
    }
    void ensureHaystacks()
    {
        if (hasHaystacks())
            return;
        const ListEditorPageOptions<T, K>& options = this->component().options();
        m_haystacks.clear();
        m_haystacks.reserve(m_items->size());
        for (const T& item : *m_items)
            m_haystacks.push_back(common::SearchQuery::haystackOf(options.searchTexts(item)));
    }

    // Whether some current item is selected, as the holder has the items now.
    [[nodiscard]] bool selectingNow()
    {
        refreshIfStale();
        return m_selection.isSelecting(m_allKeys);
    }
    void syncBackEntry()
    {
        if (!this->isMounted())
            return;
        m_back.sync(this->context(), selectingNow(),
                    [this] { this->setState([this] { m_selection.clear(); }); });
    }

    [[nodiscard]] bool searching() const
    {
        return this->component().options().searchTexts && !m_query.isEmpty();
    }

    void showVisible()
    {
        m_visible.clear();
        m_visibleKeys.clear();
        const bool filtering = searching();
        if (filtering)
            ensureHaystacks();
        for (std::size_t at = 0; at < m_items->size(); ++at) {
            if (filtering && !m_query.matchesHaystack(m_haystacks[at]))
                continue;
            m_visible.push_back(at);
            m_visibleKeys.push_back(m_allKeys[at]);
        }
    }

    // A row now at another place is built again anyway; the rest keep theirs.
    void forgetMovedRows()
    {
        std::erase_if(m_rows, [this](const auto& pair) {
            const auto at = static_cast<std::size_t>(pair.second.index);
            return at >= m_visibleKeys.size() || !(m_visibleKeys[at] == pair.first);
        });
    }

    toolkit::ComponentPtr rowAt(toolkit::BuildContext& context, int index)
    {
        const ListEditorPageOptions<T, K>& options = this->component().options();
        const auto at = static_cast<std::size_t>(index);
        if (!m_items || at >= m_visible.size())
            return nullptr;
        const T& item = (*m_items)[m_visible[at]];
        const K& key = m_visibleKeys[at];
        const lumiq::ItemPosition position =
            lumiq::itemPositionForIndex(index, static_cast<int>(m_visible.size()));
        const bool selected = m_selection.isSelected(key);
        auto remembered = m_rows.find(key);
        if (remembered != m_rows.end()) {
            const RememberedRow& row = remembered->second;
            if (row.index == index && row.position == position && row.selecting == m_selecting &&
                row.selected == selected && row.canReorder == m_canReorder)
                return row.row;
        }
        const ListEditorRow<T> parts{.item = item,
                                     .index = index,
                                     .selecting = m_selecting,
                                     .selected = selected,
                                     .toggle = [this, key] {
                                         this->setState([&] { m_selection.toggle(key); });
                                         syncBackEntry();
                                     }};
        std::optional<lumiq::PopupMenuItems> menu;
        if (options.menuItems)
            menu = m_selecting ? lumiq::PopupMenuItems{} : options.menuItems(item);
        toolkit::ComponentPtr row = list_editor_detail::wrapRow(
            {.child = options.itemBuilder(context, this->component().container(), parts),
             .index = index,
             .position = position,
             .menu = std::move(menu),
             .canReorder = m_canReorder,
             .key = list_editor_detail::rowKeyOf(key)});
        m_rows.insert_or_assign(
            key, RememberedRow{index, position, m_selecting, selected, m_canReorder, row});
        return row;
    }

    void handleSearch(const QString& text)
    {
        common::SearchQuery next(text.toStdString());
        if (next == m_query)
            return;
        this->setState([&] { m_query = std::move(next); });
    }

    void handleDelete()
    {
        presentation::Dialogs* dialogs = this->component().options().dialogs;
        if (!dialogs)
            return;
        QCoro::Task<void> task = deleteSelected(*dialogs);
        list_editor_detail::runPageTask(std::move(task));
    }

    QCoro::Task<void> deleteSelected(presentation::Dialogs& dialogs)
    {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        const ListEditorPageOptions<T, K>& options = this->component().options();
        bool confirmed = false;
        if (options.deleteQuestion) {
            QCoro::Task<std::string> questioning =
                options.deleteQuestion(m_selection.selectedAmong(m_visibleKeys));
            std::string question = co_await questioning;
            if (!alive.isAlive() || !this->isMounted())
                co_return;
            QCoro::Task<bool> asked =
                list_editor_detail::confirmDeleteWith(dialogs, std::move(question));
            confirmed = co_await asked;
        } else {
            QCoro::Task<bool> asked = list_editor_detail::confirmDelete(dialogs, options.title);
            confirmed = co_await asked;
        }
        if (!confirmed || !alive.isAlive() || !this->isMounted())
            co_return;
        const std::set<K> doomed = m_selection.takeForDelete(m_visibleKeys, m_allKeys);
        this->setState();
        syncBackEntry();
        if (!doomed.empty())
            this->component().options().onDelete(doomed);
    }

    ListEditorSelection<K> m_selection;
    common::SearchQuery m_query;
    ui::AppBarSearchStatePtr m_search;
    toolkit::ScrollController m_scroll;
    // The holder's items as last read, shared with it where it shares them; none while it
    // loads.
    std::shared_ptr<const std::vector<T>> m_items;
    std::vector<K> m_allKeys;
    // The search haystack of each item, or none before the first search.
    std::vector<std::string> m_haystacks;
    // Whether the holder changed since it was last read.
    bool m_stale = true;
    std::map<K, RememberedRow> m_rows;
    // Of the last build: the indices of the shown items and their keys.
    std::vector<std::size_t> m_visible;
    std::vector<K> m_visibleKeys;
    bool m_selecting = false;
    bool m_canReorder = true;
    list_editor_detail::SelectionBackEntry m_back;
    reactive::Subscription m_watch;
    reactive::LifetimeToken m_lifetime;
};

template <typename T, typename K>
std::unique_ptr<toolkit::State> ListEditorPage<T, K>::createState() const
{
    return std::make_unique<ListEditorPageState<T, K>>();
}

} // namespace features::form
