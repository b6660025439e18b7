#pragma once

#include "app/widgets/records/record_feed_rows.h"

#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/navigation/route_motion_hold.h"

#include "toolkit/widgets/key.h"
#include "toolkit/widgets/scroll_physics.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <memory>
#include <optional>

namespace widgets {

// Between two record items; table rows sit flush.
inline constexpr double kRecordItemGap = 8;
// What a record item is taken to be tall before it is measured, without a table.
inline constexpr double kRecordItemExtent = 100;

template <typename Item>
struct RecordFeedListOptions {
    // Borrowed.
    toolkit::ScrollController* controller = nullptr;
    toolkit::ScrollPhysics::Ptr physics;
    toolkit::EdgeInsets padding;
    double itemGap = kRecordItemGap;
    double estimatedExtent = kRecordItemExtent;
};

// A live feed of records, newest at the bottom, that keeps every row and its alternate stripe
// with its record while records come and go (see RecordFeedRows), and builds only the rows in
// view until its page has arrived. The item builder gets the record, whether it takes the
// alternate stripe, and a way to read the record's current version later.
template <typename Item>
class RecordFeedList final : public toolkit::StatefulComponent {
public:
    using List = std::shared_ptr<const std::vector<Item>>;
    using KeyOf = std::function<toolkit::Key(const Item&)>;
    using Latest = std::function<Item()>;
    using ItemBuilder = std::function<toolkit::ComponentPtr(
        toolkit::BuildContext&, const Item& record, bool alternate, Latest latest)>;

    RecordFeedList(List records, KeyOf keyOf, ItemBuilder itemBuilder,
                   RecordFeedListOptions<Item> options = {}, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_records(std::move(records)),
          m_keyOf(std::move(keyOf)), m_itemBuilder(std::move(itemBuilder)),
          m_options(std::move(options))
    {}

    [[nodiscard]] const List& records() const { return m_records; }
    [[nodiscard]] const KeyOf& keyOf() const { return m_keyOf; }
    [[nodiscard]] const ItemBuilder& itemBuilder() const { return m_itemBuilder; }
    [[nodiscard]] const RecordFeedListOptions<Item>& options() const { return m_options; }

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    List m_records;
    KeyOf m_keyOf;
    ItemBuilder m_itemBuilder;
    RecordFeedListOptions<Item> m_options;
};

namespace detail {

template <typename Item>
class RecordFeedListState final : public toolkit::StateOf<RecordFeedList<Item>> {
public:
    using Rows = RecordFeedRows<Item, toolkit::Key, toolkit::KeyHash>;

    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        m_rows->show(this->component().records());
        return std::make_shared<lumiq::ArrivalCacheExtentBuilder>(
            [this](std::optional<double> cacheExtent) { return buildList(cacheExtent); });
    }

protected:
    void initState() override { m_rows = std::make_shared<Rows>(this->component().keyOf()); }

private:
    toolkit::ComponentPtr buildList(std::optional<double> cacheExtent)
    {
        const RecordFeedListOptions<Item>& options = this->component().options();
        lumiq::LumiqListItems items;
        items.itemCount = m_rows->count();
        items.spacing = options.itemGap;
        items.estimatedExtent = options.estimatedExtent;
        items.itemBuilder = [rows = m_rows, builder = this->component().itemBuilder(),
                             keyOf = this->component().keyOf()](toolkit::BuildContext& context,
                                                                int index) {
            const Item record = rows->at(index);
            toolkit::Key key = keyOf(record);
            const bool alternate = rows->build(index);
            const std::weak_ptr<Rows> weakRows = rows;
            auto latest = [weakRows, key, record] {
                const std::shared_ptr<Rows> live = weakRows.lock();
                return live ? live->latest(key, record) : record;
            };
            return std::make_shared<lumiq::KeyedSubtree>(
                key, builder(context, record, alternate, std::move(latest)));
        };
        items.findChildIndexCallback = [rows = m_rows](const toolkit::Key& key) {
            return rows->indexOf(key);
        };
        toolkit::ScrollViewOptions scroll;
        scroll.scrollable.axisDirection = toolkit::AxisDirection::Up;
        scroll.scrollable.controller = options.controller;
        scroll.scrollable.physics = options.physics;
        scroll.cacheExtent = cacheExtent;
        return std::make_shared<lumiq::LumiqListView>(std::move(items), scroll, options.padding);
    }

    std::shared_ptr<Rows> m_rows;
};

} // namespace detail

template <typename Item>
std::unique_ptr<toolkit::State> RecordFeedList<Item>::createState() const
{
    return std::make_unique<detail::RecordFeedListState<Item>>();
}

} // namespace widgets
