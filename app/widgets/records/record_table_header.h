#pragma once

#include "app/widgets/records/sort_state.h"
#include "app/widgets/records/table_column.h"

#include "lumiq_ui/lists/table_layout.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace widgets {

// One header cell: the column's label and, on the sorted column, an arrow down for
// descending or up for ascending. A tap anywhere in the cell sorts.
class RecordHeaderCell final : public toolkit::StatelessComponent {
public:
    RecordHeaderCell(QString label, bool alignEnd, std::optional<SortDirection> direction,
                     std::function<void()> onTap, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_label(std::move(label)), m_alignEnd(alignEnd),
          m_direction(direction), m_onTap(std::move(onTap))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_label;
    bool m_alignEnd;
    std::optional<SortDirection> m_direction;
    std::function<void()> m_onTap;
};

struct RecordTableHeaderCallbacks {
    std::function<void(std::size_t column)> onSort;
    // The boundary right of the column moved by a delta in reading direction.
    std::function<void(std::size_t column, double delta)> onResize;
    std::function<void()> onResizeEnd;
    std::function<void()> onReset;
};

// The header row of a record table: a rounded strip one surface level up with a cell per
// column and a resize handle on every boundary between two.
class RecordTableHeader final : public toolkit::StatelessComponent {
public:
    RecordTableHeader(std::vector<TableColumn> specs, std::vector<double> widths,
                      std::optional<SortState> sortState, RecordTableHeaderCallbacks callbacks,
                      toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_specs(std::move(specs)),
          m_widths(std::move(widths)), m_sortState(std::move(sortState)),
          m_callbacks(std::move(callbacks))
    {}

    // Sixteen pixels of text at the text scale plus 16 of padding.
    [[nodiscard]] static double heightAt(double textScale) { return 16 * textScale + 16; }
    // The width a cell needs to show the whole title with the sort arrow beside it, in the
    // header's text style at the context.
    [[nodiscard]] static double titleExtent(toolkit::BuildContext& context, const QString& title);
    // Widens a fixed-width column to its title's extent, so that no header reads "Downlo…"
    // however wide the table; flexible columns give up what the fixed ones take.
    static void fitTitle(toolkit::BuildContext& context, TableColumn& spec);

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::vector<TableColumn> m_specs;
    std::vector<double> m_widths;
    std::optional<SortState> m_sortState;
    RecordTableHeaderCallbacks m_callbacks;
};

} // namespace widgets
