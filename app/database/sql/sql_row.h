#pragma once

#include "app/database/sql/sql_value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace database {

// One result row: the values in result-column order, with the labels shared by every row of
// the same result.
class SqlRow final {
public:
    using Labels = std::shared_ptr<const std::vector<std::string>>;

    SqlRow(Labels labels, std::vector<SqlValue> values)
        : m_labels(std::move(labels)), m_values(std::move(values))
    {}

    [[nodiscard]] std::size_t size() const { return m_values.size(); }
    [[nodiscard]] const SqlValue& at(std::size_t index) const { return m_values.at(index); }
    [[nodiscard]] const std::vector<std::string>& labels() const { return *m_labels; }

    // The value under label, or none when the result has no such column.
    [[nodiscard]] const SqlValue* find(std::string_view label) const;
    // find, looking at position first: callers that know where the column usually is skip the
    // search.
    [[nodiscard]] const SqlValue* find(std::string_view label, std::size_t position) const;
    // find as a view, the form every row reader shares.
    [[nodiscard]] std::optional<SqlValueView> view(std::string_view label,
                                                   std::size_t position = 0) const;

    // Typed reads of a column that must be present; a missing label, or a NULL where a value is
    // required, throws DatabaseException("unreadable_column").
    [[nodiscard]] std::int64_t integer(std::string_view label) const;
    [[nodiscard]] std::string text(std::string_view label) const;
    [[nodiscard]] std::optional<std::int64_t> optionalInteger(std::string_view label) const;
    [[nodiscard]] std::optional<std::string> optionalText(std::string_view label) const;

private:
    [[nodiscard]] const SqlValue& require(std::string_view label) const;

    Labels m_labels;
    std::vector<SqlValue> m_values;
};

using SqlRows = std::vector<SqlRow>;

} // namespace database
