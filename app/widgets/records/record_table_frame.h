/*
 * Chooses between a table and the body on its own from the width known at layout time, and keeps
 * the state behind the table across rebuilds. Each run of the layout callback asks the model for a
 * table and sorted records, then hands them to the body builder. Header callbacks go back to the
 * model, and those that change what is drawn do so inside setState, which leads to the next build.
 * The model has to exist before the first build, and its tap and resize calls refer to the table
 * it built last.
 */
#pragma once

#include "app/ui/localizations_scope.h"
#include "app/widgets/records/record_table_header.h"
#include "app/widgets/records/record_table_model.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <memory>
#include <string>

namespace widgets {

// Shows records as a table from the table width on, as the host's body alone below it. With a
// table the frame draws the header (sort arrows, resize handles) and hands the body the laid
// out table and the records sorted by the header's column; without one the body gets no table
// and the records as given. Dragged widths are kept in the settings under the frame's id; the
// sort starts unsorted every time the view opens.
template <typename Item>
class RecordTableFrame final : public toolkit::StatefulComponent {
public:
    using Model = RecordTableModel<Item>;
    using Record = typename Model::Record;
    using List = typename Model::List;
    using Columns = typename Model::Columns;
    using Table = std::shared_ptr<const RecordTable<Record>>;
    using BodyBuilder =
        std::function<toolkit::ComponentPtr(toolkit::BuildContext&, const Table&, const List&)>;

    RecordTableFrame(reactive::Container& container, std::string id, List records, Reverse reverse,
                     Columns columns, BodyBuilder body, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_id(std::move(id)),
          m_records(std::move(records)), m_reverse(reverse), m_columns(std::move(columns)),
          m_body(std::move(body))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const std::string& id() const { return m_id; }
    [[nodiscard]] const List& records() const { return m_records; }
    [[nodiscard]] Reverse reverse() const { return m_reverse; }
    [[nodiscard]] const Columns& columns() const { return m_columns; }
    [[nodiscard]] const BodyBuilder& body() const { return m_body; }

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    // Held by reference and not owned, so the container has to stay alive for as long as a state
    // may still be made from this frame.
    reactive::Container& m_container;
    std::string m_id;
    List m_records;
    Reverse m_reverse;
    Columns m_columns;
    BodyBuilder m_body;
};

namespace detail {

// Below the table header the body starts 4 pixels down and sees no floating bar.
inline constexpr double kRecordBodyTopInset = 4;

template <typename Item>
class RecordTableFrameState final : public toolkit::StateOf<RecordTableFrame<Item>> {
public:
    using Record = RecordOf<Item>;

    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        // The choice depends on the width the parent grants, which is known only during layout, so
        // the real work waits in this callback. At 700 the body stands alone; at 1000 the columns
        // are resolved against 984, the width less the 16 pixel inset.
        return std::make_shared<toolkit::LayoutBuilder>(
            [this](toolkit::BuildContext& context, const toolkit::BoxConstraints& constraints) {
                return buildFor(context, constraints.maxWidth);
            });
    }

protected:
    void initState() override
    {
        const RecordTableFrame<Item>& frame = this->component();
        // Container, id and reverse are read here alone, while buildFor reads records, columns and
        // body from the component on each run.
        m_model = std::make_unique<RecordTableModel<Item>>(frame.container(), frame.id(),
                                                           frame.reverse());
    }

private:
    toolkit::ComponentPtr buildFor(toolkit::BuildContext& context, double width)
    {
        const RecordTableFrame<Item>& frame = this->component();
        const std::optional<l10n::Locale> locale = l10n::LocalizationsScope::localeOf(context);
        // This input is part of the key of the cached layout. The theme goes in as its address, an
        // identity to compare, so a theme object at another address leads to a new layout.
        const TableLayoutInput input{width, toolkit::MediaScope::textScaleOf(context),
                                     locale ? locale->toString() : std::string(),
                                     reinterpret_cast<std::size_t>(&lumiq::Theme::of(context))};
        const auto built = m_model->build(input, frame.records(), frame.columns());
        // The narrow case adds neither header nor insets. The model keeps its sort state
        // meanwhile, so the order returns once the view is wide enough again.
        if (!built.table)
            return frame.body()(context, nullptr, built.records);

        const RecordTable<Record>& table = *built.table;
        RecordTableHeaderCallbacks callbacks{
            .onSort =
                [this](std::size_t column) { this->setState([&] { m_model->tapHeader(column); }); },
            .onResize =
                [this](std::size_t column, double delta) {
                    // The model applies the delta to the widths of its last built table, so the
                    // rebuild is what gives the next delta the moved boundary to start from.
                    // Ending a drag only saves the widths and needs no rebuild.
                    this->setState([&] { m_model->resize(column, delta); });
                },
            .onResizeEnd = [this] { m_model->endResize(); },
            .onReset = [this] { this->setState([&] { m_model->resetWidths(); }); }};
        auto header = std::make_shared<RecordTableHeader>(table.specs, table.widths,
                                                          m_model->sortState(), callbacks);

        const toolkit::MediaFacts* outer = toolkit::MediaScope::maybeOf(context);
        toolkit::MediaFacts facts = outer ? *outer : toolkit::MediaFacts{};
        // The padding around the column already takes up the header extent, so the body must not
        // see a top padding and leave that space a second time.
        facts.padding.top = 0;
        // The body builder runs with the context from above these scopes. Lookups through that
        // context miss them; components placed in the body find them from their own context.
        toolkit::ComponentPtr body = std::make_shared<lumiq::TopInsetScope>(
            kRecordBodyTopInset, std::make_shared<lumiq::FloatingBarScope>(
                                     0, frame.body()(context, built.table, built.records)));
        toolkit::FlexOptions column;
        // Stretch gives header and body the full width, and the expanded body takes the height
        // left under the header.
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{0, lumiq::headerExtentOf(context), 0, 0},
            std::make_shared<toolkit::MediaScope>(
                facts, toolkit::Flex::column(
                           std::vector<toolkit::ComponentPtr>{
                               std::move(header), toolkit::Flexible::expanded(std::move(body))},
                           column)));
    }

    // Empty until initState, because createState hands the state no component to read the model's
    // arguments from.
    std::unique_ptr<RecordTableModel<Item>> m_model;
};

} // namespace detail

// Defined after the state class, which must be declared before it can be named here and itself
// needs the frame declared first.
template <typename Item>
std::unique_ptr<toolkit::State> RecordTableFrame<Item>::createState() const
{
    return std::make_unique<detail::RecordTableFrameState<Item>>();
}

} // namespace widgets
