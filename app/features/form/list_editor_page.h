#pragma once

#include "app/common/search_query.h"
#include "app/features/form/config_selector.h"
#include "app/features/form/list_editor_selection.h"
#include "app/ui/scaffold/app_bar_search_state.h"

#include "lumiq_ui/item_position.h"
#include "lumiq_ui/popup/popup_menu_item.h"

#include "reactive/lifetime_token.h"
#include "reactive/subscription.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>
#include <QString>

#include <algorithm>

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

namespace form {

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
    ConfigSelector<std::optional<std::vector<T>>> items;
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
// delete, optional context menus and a sort mode. It holds no copy of the items: adding,
// editing, reordering and deleting go to the caller's callbacks, and the holder's change
// rebuilds the page. Nothing reorders while a search is active. T and K compare with ==, K
// orders with <.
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
        const std::optional<std::vector<T>> items =
            options.items.read(this->component().container());
        list_editor_detail::FrameParts frame;
        frame.title = options.title;
        frame.search = options.searchTexts ? m_search : nullptr;
        if (!items) {
            m_visible.clear();
            m_rows.clear();
            frame.loading = true;
            frame.onAdd = options.onAdd;
            frame.onQuickEdit = options.onQuickEdit;
            frame.addMenuItems = options.addMenuItems;
            return list_editor_detail::buildFrame(context, std::move(frame));
        }
        m_visible = visibleOf(*items);
        std::vector<K> allKeys;
        allKeys.reserve(items->size());
        for (const T& item : *items)
            allKeys.push_back(options.keyOf(item));
        m_visibleKeys.clear();
        m_visibleKeys.reserve(m_visible.size());
        for (const T& item : m_visible)
            m_visibleKeys.push_back(options.keyOf(item));
        m_allKeys = std::move(allKeys);
        m_selecting = m_selection.isSelecting(m_allKeys);
        m_canReorder = !searching();
        forgetGoneRows();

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
        frame.sortable = bool(options.menuItems) && !m_selecting && items->size() > 1;

        list_editor_detail::BodyParts body;
        body.count = static_cast<int>(m_visible.size());
        body.rowBuilder = [this](toolkit::BuildContext& at, int index) { return rowAt(at, index); };
        body.reorderable = m_canReorder;
        body.onReorder = options.onReorder;
        body.itemExtent = options.itemExtent;
        body.controller = &m_scroll;
        body.emptyText = options.emptyText;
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
        watch();
    }
    void dispose() override
    {
        m_watch.close();
        m_back.release();
    }

private:
    // A row as it was last built, with what it was built from.
    struct RememberedRow {
        T item;
        int index = 0;
        lumiq::ItemPosition position = lumiq::ItemPosition::Middle;
        bool selecting = false;
        bool selected = false;
        bool canReorder = false;
        toolkit::ComponentPtr row;
    };
    // An item's search haystack, made again only when the item changes.
    struct RememberedHaystack {
        T item;
        std::string haystack;
    };

    void watch()
    {
        const ListEditorPage<T, K>& page = this->component();
        m_watch = page.options().items.listen(page.container(), [this] {
            this->setState();
            syncBackEntry();
        });
    }

    // Whether some current item is selected, as the holder has the items now.
    [[nodiscard]] bool selectingNow() const
    {
        const ListEditorPage<T, K>& page = this->component();
        const std::optional<std::vector<T>> items = page.options().items.read(page.container());
        if (!items)
            return false;
        return std::ranges::any_of(*items, [&](const T& item) {
            return m_selection.isSelected(page.options().keyOf(item));
        });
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

    [[nodiscard]] std::vector<T> visibleOf(const std::vector<T>& items)
    {
        const ListEditorPageOptions<T, K>& options = this->component().options();
        if (!options.searchTexts)
            return items;
        std::map<K, RememberedHaystack> kept;
        std::vector<T> visible;
        const bool filtering = !m_query.isEmpty();
        for (const T& item : items) {
            K key = options.keyOf(item);
            auto known = m_haystacks.find(key);
            if (known == m_haystacks.end() || !(known->second.item == item))
                known = m_haystacks
                            .insert_or_assign(
                                key, RememberedHaystack{item, common::SearchQuery::haystackOf(
                                                                  options.searchTexts(item))})
                            .first;
            if (!filtering || m_query.matchesHaystack(known->second.haystack))
                visible.push_back(item);
            kept.insert(m_haystacks.extract(known));
        }
        // Items that went away take their haystacks with them.
        m_haystacks = std::move(kept);
        return visible;
    }

    void forgetGoneRows()
    {
        const std::set<K> shown(m_visibleKeys.begin(), m_visibleKeys.end());
        std::erase_if(m_rows, [&shown](const auto& pair) { return !shown.contains(pair.first); });
    }

    toolkit::ComponentPtr rowAt(toolkit::BuildContext& context, int index)
    {
        const ListEditorPageOptions<T, K>& options = this->component().options();
        const auto at = static_cast<std::size_t>(index);
        if (at >= m_visible.size())
            return nullptr;
        const T& item = m_visible[at];
        const K& key = m_visibleKeys[at];
        const lumiq::ItemPosition position =
            lumiq::itemPositionForIndex(index, static_cast<int>(m_visible.size()));
        const bool selected = m_selection.isSelected(key);
        auto remembered = m_rows.find(key);
        if (remembered != m_rows.end()) {
            const RememberedRow& row = remembered->second;
            if (row.item == item && row.index == index && row.position == position &&
                row.selecting == m_selecting && row.selected == selected &&
                row.canReorder == m_canReorder)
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
            key, RememberedRow{item, index, position, m_selecting, selected, m_canReorder, row});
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
    std::map<K, RememberedHaystack> m_haystacks;
    std::map<K, RememberedRow> m_rows;
    // Of the last build.
    std::vector<T> m_visible;
    std::vector<K> m_visibleKeys;
    std::vector<K> m_allKeys;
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

} // namespace form
