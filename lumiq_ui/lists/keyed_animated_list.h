#pragma once

#include "lumiq_ui/lists/keyed_row_sync.h"

#include "toolkit/foundation/listenable.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/key.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {
class AnimationController;
class ScrollController;
} // namespace toolkit

namespace lumiq {

// Whether a caller may change a list object in place after handing it to a keyed list.
enum class KeyedItemsChange {
    // The list keeps a copy of its own, so that the same object handed again changes nothing.
    InPlace,
    // The list keeps the object itself: a poll of ten thousand items copies none of them.
    Never,
};

// What a keyed list does with its items, whatever their type.
struct KeyedAnimatedListOptions {
    // Under every row but the last; it fades, shrinks and slides with its row.
    toolkit::ComponentPtr separator;
    // Borrowed; passed to the list view.
    toolkit::ScrollController* controller = nullptr;
    toolkit::EdgeInsets padding;
    // The height of a row not yet measured.
    double estimatedExtent = 100.0;
    // Of one fade and of one slide.
    std::chrono::milliseconds duration{300};
    std::optional<double> cacheExtent;
    KeyedItemsChange itemsChange = KeyedItemsChange::InPlace;
};

enum class KeyedRowPhase { Settled, Entering, Leaving };

namespace detail {

// The part of a keyed list that does not depend on the item type: the rows' keys and phases,
// the presence transition and the list view. The derived state keeps one item per row.
class KeyedAnimatedListCore : public toolkit::State {
public:
    KeyedAnimatedListCore();
    ~KeyedAnimatedListCore() override;

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

protected:
    [[nodiscard]] virtual const KeyedAnimatedListOptions& options() const = 0;
    [[nodiscard]] virtual toolkit::ComponentPtr buildItem(toolkit::BuildContext& context,
                                                          int row) = 0;
    // Drops the items of the rows whose `keep` is false, keeping the order of the others.
    virtual void keepItems(const std::vector<char>& keep) = 0;

    void initState() override;
    void dispose() override;

    // Ends a running transition at once: leaving rows go, entering rows stand at full size.
    void settleRunningTransition();
    // Shows new rows (the derived state has set their items) and animates those not settled;
    // a rebuild follows the component update or the first build that calls it. `settled` are
    // the rows once the leaving ones have gone, when known: the list then takes them instead
    // of making them again.
    void showRows(std::shared_ptr<const KeyedRows> rows, std::vector<KeyedRowPhase> phases,
                  std::shared_ptr<const KeyedRows> settled = {});
    // Whether `next` holds the shown keys in their order, as its maker found, and every shown
    // row is settled: no row enters or leaves, and the list need not compare a key.
    [[nodiscard]] bool showsKeysOf(const KeyedRows& next) const;
    // Shows those rows, whose items the derived state has set; rows that moved in the content
    // still slide.
    void showSameRows(std::shared_ptr<const KeyedRows> rows);

    [[nodiscard]] const std::vector<toolkit::Key>& keys() const { return m_rows->keys; }
    [[nodiscard]] const KeyedRows& rows() const { return *m_rows; }

private:
    struct Transition;

    void settle();
    [[nodiscard]] toolkit::ComponentPtr buildRow(toolkit::BuildContext& context, int row);
    toolkit::AnimationController& transition();

    std::shared_ptr<const KeyedRows> m_rows;
    std::shared_ptr<const KeyedRows> m_settledRows;
    std::vector<KeyedRowPhase> m_phases;
    int m_generation = 0;
    std::shared_ptr<Transition> m_transition;
    toolkit::ListenerId m_statusListener = 0;
};

} // namespace detail

// A vertical list that follows a list of keyed items: when it is handed another list object,
// rows whose key went shrink and fade out where they stand, rows with a new key grow and fade
// in, and every row whose place in the content changed slides from where it was last painted.
// More than `kKeyedRowFadeLimit` rows coming and going at once change without fading (the
// survivors still slide). Handing it the same list object again changes nothing, even when its
// contents were changed in place, unless the options say no list is ever changed so. The first
// display animates nothing.
template <typename T>
class KeyedAnimatedList final : public toolkit::StatefulComponent {
public:
    using Items = std::shared_ptr<const std::vector<T>>;
    // A value key; keys are compared by value.
    using KeyOf = std::function<toolkit::Key(const T&)>;
    // The keys of the items, in their order.
    using Rows = std::shared_ptr<const KeyedRows>;
    using ItemBuilder = std::function<toolkit::ComponentPtr(toolkit::BuildContext&, const T&)>;

    KeyedAnimatedList(Items items, KeyOf keyOf, ItemBuilder itemBuilder,
                      KeyedAnimatedListOptions options = {}, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_items(std::move(items)), m_keyOf(std::move(keyOf)),
          m_itemBuilder(std::move(itemBuilder)), m_options(std::move(options))
    {}
    // With the items' keys made beforehand; the list then takes them as they are.
    KeyedAnimatedList(Items items, Rows rows, ItemBuilder itemBuilder,
                      KeyedAnimatedListOptions options = {}, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_items(std::move(items)), m_rows(std::move(rows)),
          m_itemBuilder(std::move(itemBuilder)), m_options(std::move(options))
    {}

    [[nodiscard]] const Items& items() const { return m_items; }
    [[nodiscard]] const ItemBuilder& itemBuilder() const { return m_itemBuilder; }
    [[nodiscard]] const KeyedAnimatedListOptions& options() const { return m_options; }
    // The items' keys: those it was handed, or made now.
    [[nodiscard]] Rows rows() const
    {
        if (m_rows)
            return m_rows;
        std::vector<toolkit::Key> keys;
        if (m_items) {
            keys.reserve(m_items->size());
            for (const T& item : *m_items)
                keys.push_back(m_keyOf(item));
        }
        return keyedRowsOf(std::move(keys));
    }

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    Items m_items;
    KeyOf m_keyOf;
    Rows m_rows;
    ItemBuilder m_itemBuilder;
    KeyedAnimatedListOptions m_options;
};

namespace detail {

template <typename T>
class KeyedAnimatedListState final : public KeyedAnimatedListCore {
protected:
    [[nodiscard]] const KeyedAnimatedList<T>& list() const
    {
        return static_cast<const KeyedAnimatedList<T>&>(baseComponent());
    }
    [[nodiscard]] const KeyedAnimatedListOptions& options() const override
    {
        return list().options();
    }
    toolkit::ComponentPtr buildItem(toolkit::BuildContext& context, int row) override
    {
        return list().itemBuilder()(context, (*m_items)[static_cast<std::size_t>(row)]);
    }
    void keepItems(const std::vector<char>& keep) override
    {
        std::vector<T> kept;
        kept.reserve(m_items->size());
        for (std::size_t i = 0; i < m_items->size(); ++i) {
            if (keep[i])
                kept.push_back((*m_items)[i]);
        }
        m_items = std::make_shared<const std::vector<T>>(std::move(kept));
    }

    void initState() override
    {
        KeyedAnimatedListCore::initState();
        const typename KeyedAnimatedList<T>::Rows next = list().rows();
        if (!next->hasRepeats()) {
            takeItems();
            const std::size_t count = next->keys.size();
            showRows(next, std::vector<KeyedRowPhase>(count, KeyedRowPhase::Settled));
            return;
        }
        const KeyedRowSync first = syncKeyedRows({}, next->keys);
        std::vector<toolkit::Key> keys;
        std::vector<T> items;
        for (const KeyedRow& row : first.rows) {
            keys.push_back(next->keys[static_cast<std::size_t>(row.next)]);
            items.push_back(list().items()->at(static_cast<std::size_t>(row.next)));
        }
        m_items = std::make_shared<const std::vector<T>>(std::move(items));
        const std::size_t count = keys.size();
        showRows(keyedRowsOf(std::move(keys)),
                 std::vector<KeyedRowPhase>(count, KeyedRowPhase::Settled));
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        if (static_cast<const KeyedAnimatedList<T>&>(old).items() == list().items())
            return;
        settleRunningTransition();
        const typename KeyedAnimatedList<T>::Rows next = list().rows();
        if (showsKeysOf(*next)) {
            takeItems();
            showSameRows(next);
            return;
        }
        const KeyedRowSync sync = syncKeyedRows(keys(), rows().rowOfKey, next->keys);
        std::vector<KeyedRowPhase> phases;
        phases.reserve(sync.rows.size());
        bool leaving = false;
        for (const KeyedRow& row : sync.rows) {
            // Every shown row is settled here, so a survivor stays settled.
            KeyedRowPhase phase = KeyedRowPhase::Settled;
            if (!sync.reset && row.shown < 0)
                phase = KeyedRowPhase::Entering;
            else if (row.next < 0)
                phase = KeyedRowPhase::Leaving;
            leaving = leaving || row.next < 0;
            phases.push_back(phase);
        }
        const typename KeyedAnimatedList<T>::Rows settled = next->hasRepeats() ? nullptr : next;
        // The rows are the next ones as they are: the list takes their keys as handed in.
        if (settled && !leaving) {
            takeItems();
            showRows(settled, std::move(phases));
            return;
        }
        const std::vector<T>& nextItems = *itemsOf(list());
        std::vector<T> items;
        std::vector<toolkit::Key> rowKeys;
        items.reserve(sync.rows.size());
        rowKeys.reserve(sync.rows.size());
        for (const KeyedRow& row : sync.rows) {
            if (row.next >= 0) {
                items.push_back(nextItems[static_cast<std::size_t>(row.next)]);
                rowKeys.push_back(next->keys[static_cast<std::size_t>(row.next)]);
            } else {
                items.push_back((*m_items)[static_cast<std::size_t>(row.shown)]);
                rowKeys.push_back(keys()[static_cast<std::size_t>(row.shown)]);
            }
        }
        m_items = std::make_shared<const std::vector<T>>(std::move(items));
        showRows(keyedRowsOf(std::move(rowKeys)), std::move(phases), settled);
    }

private:
    [[nodiscard]] static typename KeyedAnimatedList<T>::Items
    itemsOf(const KeyedAnimatedList<T>& list)
    {
        static const auto none = std::make_shared<const std::vector<T>>();
        return list.items() ? list.items() : none;
    }

    void takeItems()
    {
        const typename KeyedAnimatedList<T>::Items& items = itemsOf(list());
        m_items = options().itemsChange == KeyedItemsChange::Never
                      ? items
                      : std::make_shared<const std::vector<T>>(*items);
    }

    // Never changed in place: the ones handed in, or the list's own.
    typename KeyedAnimatedList<T>::Items m_items = std::make_shared<const std::vector<T>>();
};

} // namespace detail

template <typename T>
std::unique_ptr<toolkit::State> KeyedAnimatedList<T>::createState() const
{
    return std::make_unique<detail::KeyedAnimatedListState<T>>();
}

} // namespace lumiq
