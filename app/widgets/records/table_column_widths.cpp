#include "app/widgets/records/table_column_widths.h"

#include "app/providers/settings_holders.h"

#include "reactive/reactive.h"

namespace widgets {

TableColumnWidths::TableColumnWidths(reactive::Container& container, std::string tableId)
    : m_container(container), m_tableId(std::move(tableId))
{}

const ColumnWidthMap& TableColumnWidths::columnWidths()
{
    if (!m_columnWidths) {
        const models::AppSettingProps props = m_container.read(providers::appSettingProvider);
        const ColumnWidthMap* stored = props.tableColumnWidths.find(m_tableId);
        m_columnWidths = stored ? *stored : ColumnWidthMap{};
    }
    return *m_columnWidths;
}

void TableColumnWidths::resize(const std::vector<TableColumn>& specs,
                               const std::vector<double>& widths, std::size_t index, double delta)
{
    m_columnWidths = resizeColumn(specs, widths, columnWidths(), index, delta);
}

void TableColumnWidths::saveColumnWidths()
{
    const ColumnWidthMap widths = columnWidths();
    m_container.notifier(providers::appSettingProvider)->update([&](models::AppSettingProps props) {
        records::OrderedMap<std::string, ColumnWidthMap> tables;
        props.tableColumnWidths.set(m_tableId, widths);
        for (const auto& [id, table] : props.tableColumnWidths) {
            if (!table.empty())
                tables.set(id, table);
        }
        props.tableColumnWidths = std::move(tables);
        return props;
    });
}

void TableColumnWidths::resetColumnWidths()
{
    m_columnWidths = ColumnWidthMap{};
    saveColumnWidths();
}

} // namespace widgets
