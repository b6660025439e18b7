#pragma once

#include "app/models/common/dns_query.h"
#include "app/widgets/records/record_column.h"

#include <functional>
#include <string>

namespace l10n {
class AppLocalizations;
}

// The shapes of record table columns the connection views share.
namespace features::connection::columns {

template <typename T>
widgets::RecordColumn<T> fixed(std::string id, std::string label, double width,
                               std::function<widgets::SortKey(const T&)> key,
                               widgets::SortDirection first = widgets::SortDirection::Ascending,
                               bool end = false)
{
    return {{std::move(id), std::move(label), width, 0, end}, std::move(key), first};
}

template <typename T>
widgets::RecordColumn<T> flexible(std::string id, std::string label, double flex,
                                  std::function<widgets::SortKey(const T&)> key)
{
    return {{std::move(id), std::move(label), std::nullopt, flex, false},
            std::move(key),
            widgets::SortDirection::Ascending};
}

// A right-aligned count, largest first on the first tap.
template <typename T>
widgets::RecordColumn<T> number(std::string id, std::string label, double width,
                                std::function<widgets::SortKey(const T&)> key)
{
    return fixed<T>(std::move(id), std::move(label), width, std::move(key),
                    widgets::SortDirection::Descending, true);
}

// The initiator's label, or "" when the query has none.
[[nodiscard]] std::function<widgets::SortKey(const models::DnsQuery&)>
initiatorKey(const l10n::AppLocalizations& messages);

} // namespace features::connection::columns
