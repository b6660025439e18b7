#pragma once

#include "app/widgets/records/record_table.h"
#include "app/widgets/records/table_column.h"

#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <vector>

namespace widgets {

enum class Highlighted { No, Yes };

// One row of a record table: the cells in the table's column widths, on a pressable surface
// rounded by the row's height. A highlighted row (the feed's alternate stripe) stands one
// surface level above its context and tells its cells so; the others are transparent.
class RecordTableRow final : public toolkit::StatelessComponent {
public:
    template <typename T>
    RecordTableRow(const RecordTable<T>& table, std::vector<toolkit::ComponentPtr> cells,
                   Highlighted highlighted, std::function<void()> onTap = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_specs(table.specs), m_widths(table.widths),
          m_rowHeight(table.rowHeight), m_cells(std::move(cells)), m_highlighted(highlighted),
          m_onTap(std::move(onTap))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::vector<TableColumn> m_specs;
    std::vector<double> m_widths;
    double m_rowHeight;
    std::vector<toolkit::ComponentPtr> m_cells;
    Highlighted m_highlighted;
    std::function<void()> m_onTap;
};

} // namespace widgets
