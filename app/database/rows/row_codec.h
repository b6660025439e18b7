#pragma once

#include "app/database/schema/table_definition.h"
#include "app/database/sql/database_codes.h"
#include "app/database/sql/database_exception.h"
#include "app/database/sql/sql_row.h"
#include "app/database/sql/stepped_row.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace database {

// A column's value as a write sends it.
using ColumnValues = std::vector<std::pair<std::string, SqlValue>>;

// No converter: integers, texts and booleans (0 false, anything else true).
struct PlainColumn {};

// One column of a row record: its SQL name, the record's member and the converter.
template <typename R, typename M, typename Converter = PlainColumn>
struct RowColumn {
    std::string_view name;
    M R::*member;
};

template <typename Converter = PlainColumn, typename R, typename M>
constexpr RowColumn<R, M, Converter> rowColumn(std::string_view name, M R::*member)
{
    return {name, member};
}

// Specialised per row record (row_codecs.h): static table() and constexpr columns().
template <typename R>
struct RowCodec;

namespace detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Inner = T;
};

template <typename T>
T plainFromSql(const SqlValueView& value, std::string_view name)
{
    if constexpr (std::is_same_v<T, std::string>) {
        if (const auto* text = std::get_if<std::string_view>(&value))
            return std::string(*text);
        if (const auto* integer = std::get_if<std::int64_t>(&value))
            return std::to_string(*integer);
    } else {
        if (const auto* integer = std::get_if<std::int64_t>(&value))
            return static_cast<T>(std::is_same_v<T, bool> ? *integer != 0 : *integer);
        if (const auto* real = std::get_if<double>(&value))
            return static_cast<T>(*real);
    }
    throw DatabaseException(database::codes::kUnreadableColumn,
                            "Column " + std::string(name) + " holds a value of the wrong kind");
}

template <typename T>
SqlValue plainToSql(const T& value)
{
    if constexpr (std::is_same_v<T, std::string>)
        return value;
    else
        return static_cast<std::int64_t>(value);
}

template <typename Converter, typename T>
T valueFromSql(const SqlValueView& value, std::string_view name)
{
    if constexpr (std::is_same_v<Converter, PlainColumn>)
        return plainFromSql<T>(value, name);
    else
        return Converter::fromSql(plainFromSql<std::string>(value, name));
}

template <typename Converter, typename T>
SqlValue valueToSql(const T& value)
{
    if constexpr (std::is_same_v<Converter, PlainColumn>)
        return plainToSql(value);
    else
        return Converter::toSql(value);
}

// Stores value, or the absence of one (none for a column the result lacks), into the record's
// member; label names the column in the error of a value of the wrong kind.
template <typename R, typename M, typename Converter>
void storeColumn(const std::optional<SqlValueView>& value, std::string_view label,
                 const std::string& table, const RowColumn<R, M, Converter>& column, R& record)
{
    if constexpr (IsOptional<M>::value) {
        if (!value || isNull(*value))
            record.*column.member = std::nullopt;
        else
            record.*column.member =
                valueFromSql<Converter, typename IsOptional<M>::Inner>(*value, label);
    } else {
        if (!value || isNull(*value))
            throw DatabaseException(database::codes::kUnreadableColumn,
                                    "Column " + table + "." + std::string(column.name) +
                                        " is NULL but must hold a value");
        record.*column.member = valueFromSql<Converter, M>(*value, label);
    }
}

// Row is a SqlRow or a SteppedRow.
template <typename Row, typename R, typename M, typename Converter>
void readColumn(const Row& row, std::size_t position, const std::string& prefix,
                const std::string& table, const RowColumn<R, M, Converter>& column, R& record)
{
    const std::string prefixed = prefix.empty() ? std::string() : prefix + std::string(column.name);
    const std::string_view label = prefix.empty() ? column.name : std::string_view(prefixed);
    storeColumn(row.view(label, position), label, table, column, record);
}

// The place of label among labels, looking at position first, as a row's own lookup does.
[[nodiscard]] inline std::optional<std::size_t>
placeOfLabel(const std::vector<std::string>& labels, std::string_view label, std::size_t position)
{
    if (position < labels.size() && labels[position] == label)
        return position;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] == label)
            return i;
    }
    return std::nullopt;
}

// NULL for an absent value; none to leave a nullable column out of the write.
template <typename R, typename M, typename Converter>
SqlValue writeColumn(const RowColumn<R, M, Converter>& column, const R& record)
{
    const M& value = record.*column.member;
    if constexpr (IsOptional<M>::value) {
        if (!value)
            return nullptr;
        return valueToSql<Converter>(*value);
    } else {
        return valueToSql<Converter>(value);
    }
}

} // namespace detail

// Reads a row record from a result row (a SqlRow, or a SteppedRow as it is stepped); labels are
// prefix + "." + column when prefix is given (joins and aliases). A NULL or missing value of a NOT
// NULL column, or a value a converter refuses, throws.
template <typename R, typename Row>
[[nodiscard]] R readRow(const Row& row, std::string_view tablePrefix = {})
{
    const std::string prefix = tablePrefix.empty() ? std::string() : std::string(tablePrefix) + ".";
    const std::string& table = RowCodec<R>::table().name;
    R record{};
    // A whole-table read lists the columns in the record's order, so each is looked for at its
    // own position first.
    std::size_t position = 0;
    std::apply(
        [&](const auto&... column) {
            (detail::readColumn(row, position++, prefix, table, column, record), ...);
        },
        RowCodec<R>::columns());
    return record;
}

// Where each of R's columns stands in one result, found by label once: a long read then takes
// every row's values by place instead of comparing labels for each value. The places are those
// readRow finds, so both read a row alike.
template <typename R>
class ColumnPositions final {
public:
    static constexpr std::size_t kCount = std::tuple_size_v<decltype(RowCodec<R>::columns())>;

    explicit ColumnPositions(const std::vector<std::string>& labels) : m_labels(&labels)
    {
        std::size_t position = 0;
        std::apply(
            [&](const auto&... column) {
                ((m_places[position] = detail::placeOfLabel(labels, column.name, position),
                  ++position),
                 ...);
            },
            RowCodec<R>::columns());
    }

    // Whether these are the places in the result whose labels are given.
    [[nodiscard]] bool isFor(const std::vector<std::string>& labels) const
    {
        return &labels == m_labels;
    }
    // The place of the column-th column of R, none when the result lacks it.
    [[nodiscard]] std::optional<std::size_t> place(std::size_t column) const
    {
        return m_places[column];
    }

private:
    const std::vector<std::string>* m_labels;
    std::array<std::optional<std::size_t>, kCount> m_places{};
};

// readRow of a row of the result that positions were found in, into a record whose every
// column member it sets.
template <typename R>
void readRowInto(const SteppedRow& row, const ColumnPositions<R>& positions, R& record)
{
    const std::string& table = RowCodec<R>::table().name;
    std::size_t index = 0;
    std::apply(
        [&](const auto&... column) {
            (
                [&] {
                    const std::optional<std::size_t> place = positions.place(index++);
                    if (place)
                        detail::storeColumn(std::optional<SqlValueView>(row.at(*place)),
                                            row.labels()[*place], table, column, record);
                    else
                        detail::storeColumn(std::nullopt, column.name, table, column, record);
                }(),
                ...);
        },
        RowCodec<R>::columns());
}

template <typename R>
[[nodiscard]] R readRowAt(const SteppedRow& row, const ColumnPositions<R>& positions)
{
    R record{};
    readRowInto(row, positions, record);
    return record;
}

// Reads the rows of one result as R, finding the columns on the first row.
template <typename R>
class RowReader final {
public:
    [[nodiscard]] R operator()(const SteppedRow& row) { return readRowAt(row, positionsFor(row)); }
    // Into a record already in place, as a long list's next element.
    void into(const SteppedRow& row, R& record) { readRowInto(row, positionsFor(row), record); }

private:
    const ColumnPositions<R>& positionsFor(const SteppedRow& row)
    {
        if (!m_positions || !m_positions->isFor(row.labels()))
            m_positions.emplace(row.labels());
        return *m_positions;
    }

    std::optional<ColumnPositions<R>> m_positions;
};

enum class NullColumns { LeaveOut, Write };

// The column values of a whole row, in column order. LeaveOut drops nullable columns without a
// value (an insert then stores NULL); Write sends them as NULL, which an update needs so that a
// cleared value is cleared in the stored row as well.
template <typename R>
[[nodiscard]] ColumnValues columnValues(const R& record, NullColumns nulls = NullColumns::LeaveOut)
{
    ColumnValues values;
    values.reserve(std::tuple_size_v<decltype(RowCodec<R>::columns())>);
    std::apply(
        [&](const auto&... column) {
            (
                [&] {
                    SqlValue value = detail::writeColumn(column, record);
                    if (nulls == NullColumns::Write || !isNull(value))
                        values.emplace_back(std::string(column.name), std::move(value));
                }(),
                ...);
        },
        RowCodec<R>::columns());
    return values;
}

} // namespace database
