#pragma once

#include "app/features/connection/dashboard_columns.h"
#include "app/l10n/app_localizations.h"
#include "app/views/dashboard/cards/dashboard_fade_out.h"
#include "app/views/dashboard/dashboard_style.h"
#include "app/widgets/records/record_cells.h"
#include "app/widgets/records/record_table_header.h"
#include "app/widgets/records/record_table_layout.h"
#include "app/widgets/records/table_column_widths.h"

#include "lumiq_ui/lists/table_layout.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_components.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace views::dashboard {

// A compact table of whatever records the card hands it, newest first: the header sorts and
// resizes (widths kept in the settings under `id`), and at most the first hundred rows after
// sorting are laid out. Rows show whatever stands at their index and offer no action; the odd
// ones are striped. A new key starts unsorted.
template <typename Item>
class DashboardRecordTable final : public toolkit::StatefulComponent {
public:
    using Record = widgets::RecordOf<Item>;
    using List = std::shared_ptr<const std::vector<Item>>;
    using Columns = std::function<std::vector<widgets::RecordColumn<Record>>(double width)>;

    DashboardRecordTable(reactive::Container& container, std::string id, List records,
                         double rowHeight, Columns columns,
                         widgets::RecordCellBuilders<Record> cells, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_id(std::move(id)),
          m_records(std::move(records)), m_rowHeight(rowHeight), m_columns(std::move(columns)),
          m_cells(std::move(cells))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const std::string& id() const { return m_id; }
    [[nodiscard]] const List& records() const { return m_records; }
    [[nodiscard]] double rowHeight() const { return m_rowHeight; }
    [[nodiscard]] const Columns& columns() const { return m_columns; }
    [[nodiscard]] const widgets::RecordCellBuilders<Record>& cells() const { return m_cells; }

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::string m_id;
    List m_records;
    double m_rowHeight;
    Columns m_columns;
    widgets::RecordCellBuilders<Record> m_cells;
};

namespace detail {

inline constexpr double kDashboardStripeRadius = 12;
inline constexpr double kDashboardCellPadding = 8;
inline constexpr double kDashboardListTop = 2;
inline constexpr double kDashboardEmptyLift = 24;

template <typename Item>
class DashboardRecordTableState final : public toolkit::StateOf<DashboardRecordTable<Item>> {
public:
    using Record = widgets::RecordOf<Item>;

    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<toolkit::LayoutBuilder>(
            [this](toolkit::BuildContext& context, const toolkit::BoxConstraints& constraints) {
                return buildFor(context, constraints.maxWidth, constraints.maxHeight);
            });
    }

protected:
    void initState() override
    {
        const DashboardRecordTable<Item>& table = this->component();
        m_widths.emplace(table.container(), table.id());
    }

private:
    toolkit::ComponentPtr buildFor(toolkit::BuildContext& context, double width, double height)
    {
        const DashboardRecordTable<Item>& table = this->component();
        // The header's strip and the rows sit half the record inset in from either side.
        auto laidOut = std::make_shared<widgets::RecordTable<Record>>();
        laidOut->columns = table.columns()(width);
        for (auto& column : laidOut->columns) {
            widgets::RecordTableHeader::fitTitle(context, column.spec);
            laidOut->specs.push_back(column.spec);
        }
        laidOut->widths = widgets::resolveColumnWidths(laidOut->specs, m_widths->columnWidths(),
                                                       width - widgets::kTableHorizontalInset);
        laidOut->rowHeight = table.rowHeight();
        m_table = laidOut;

        const std::vector<Item> rows = features::connection::dashboardRows(
            m_sorter, table.records(), laidOut->columns, m_sortState);
        widgets::RecordTableHeaderCallbacks callbacks{
            .onSort = [this](std::size_t column) { this->setState([&] { tapHeader(column); }); },
            .onResize =
                [this](std::size_t column, double delta) {
                    this->setState(
                        [&] { m_widths->resize(m_table->specs, m_table->widths, column, delta); });
                },
            .onResizeEnd = [this] { m_widths->saveColumnWidths(); },
            .onReset = [this] { this->setState([&] { m_widths->resetColumnWidths(); }); }};
        const double headerHeight =
            widgets::RecordTableHeader::heightAt(toolkit::MediaScope::textScaleOf(context));
        auto header = std::make_shared<widgets::RecordTableHeader>(
            laidOut->specs, laidOut->widths, m_sortState, std::move(callbacks));

        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return toolkit::Flex::column(
            {std::move(header),
             toolkit::Flexible::expanded(body(context, laidOut, rows, height - headerHeight))},
            column);
    }

    void tapHeader(std::size_t index)
    {
        const widgets::RecordColumn<Record>& column = m_table->columns.at(index);
        m_sortState = widgets::nextSortState(m_sortState, column.id(), column.firstDirection);
    }

    toolkit::ComponentPtr body(toolkit::BuildContext& context,
                               const std::shared_ptr<const widgets::RecordTable<Record>>& laidOut,
                               const std::vector<Item>& rows, double height)
    {
        if (rows.empty())
            return std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets{.bottom = kDashboardEmptyLift},
                std::make_shared<toolkit::Align>(
                    std::make_shared<toolkit::Text>(
                        toolkit::TextSpan{
                            QString::fromStdString(l10n::AppLocalizations::of(context).noData()),
                            dashboardCaptionStyle(context),
                            {}},
                        oneEllipsizedLine()),
                    toolkit::Alignment::center));

        const DashboardRecordTable<Item>& table = this->component();
        auto shown = std::make_shared<const std::vector<Item>>(rows);
        const toolkit::Color stripe = DashboardColors::of(context).block;
        toolkit::ComponentPtr list = std::make_shared<toolkit::ListView>(
            toolkit::ScrollViewOptions{},
            toolkit::SliverChildBuilderDelegate{
                .builder =
                    [laidOut, shown, stripe, cells = table.cells()](toolkit::BuildContext& inner,
                                                                    int index) {
                        return row(inner, *laidOut, cells,
                                   widgets::recordOf((*shown)[std::size_t(index)]),
                                   index % 2 == 1 ? std::optional(stripe) : std::nullopt);
                    },
                .childCount = int(shown->size()),
                .findChildIndex = {}},
            table.rowHeight(), toolkit::EdgeInsets{.top = kDashboardListTop});
        if (double(shown->size()) * table.rowHeight() + kDashboardListTop > height)
            return std::make_shared<DashboardFadeOut>(std::move(list));
        return list;
    }

    static toolkit::ComponentPtr row(toolkit::BuildContext& context,
                                     const widgets::RecordTable<Record>& laidOut,
                                     const widgets::RecordCellBuilders<Record>& cells,
                                     const Record& record, std::optional<toolkit::Color> stripe)
    {
        toolkit::DefaultTextStyle::Data text = toolkit::DefaultTextStyle::Data::withStyle(
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context));
        text.maxLines = 1;
        text.overflow = toolkit::TextOverflow::Ellipsis;
        text.softWrap = false;
        toolkit::ComponentPtr content = std::make_shared<toolkit::DefaultTextStyle>(
            text, std::make_shared<lumiq::TableCells>(
                      laidOut.specs, laidOut.widths, laidOut.rowHeight, kDashboardCellPadding,
                      widgets::buildCells(context, laidOut, cells, record)));
        if (stripe)
            content = std::make_shared<toolkit::DecoratedBox>(
                toolkit::ShapeDecoration{
                    *stripe, {}, lumiq::superellipseShape(kDashboardStripeRadius), {}},
                std::move(content));
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::symmetric(widgets::kTableHorizontalInset / 2, 0),
            std::move(content));
    }

    std::optional<widgets::TableColumnWidths> m_widths;
    widgets::RecordSorter<Item> m_sorter;
    std::optional<widgets::SortState> m_sortState;
    std::shared_ptr<const widgets::RecordTable<Record>> m_table;
};

} // namespace detail

template <typename Item>
std::unique_ptr<toolkit::State> DashboardRecordTable<Item>::createState() const
{
    return std::make_unique<detail::DashboardRecordTableState<Item>>();
}

} // namespace views::dashboard
