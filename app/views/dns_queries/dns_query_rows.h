#pragma once

#include "app/models/common/dns_query.h"
#include "app/widgets/records/record_table.h"

#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <memory>

namespace views::dns_queries {

using DnsTable = std::shared_ptr<const widgets::RecordTable<models::DnsQuery>>;

// A query as a record item of the narrow list: time, type and delay over the domain, the result
// (in the error colour when the query failed) and the query's tags with its upstream.
class DnsQueryItem final : public toolkit::StatelessComponent {
public:
    DnsQueryItem(models::DnsQueryPtr query, std::function<void()> onTap, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_query(std::move(query)), m_onTap(std::move(onTap))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    models::DnsQueryPtr m_query;
    std::function<void()> m_onTap;
};

// A query as a row of the wide table, in the table's columns.
class DnsQueryTableRow final : public toolkit::StatelessComponent {
public:
    DnsQueryTableRow(models::DnsQueryPtr query, DnsTable table, bool alternate,
                     std::function<void()> onTap, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_query(std::move(query)), m_table(std::move(table)),
          m_alternate(alternate), m_onTap(std::move(onTap))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    models::DnsQueryPtr m_query;
    DnsTable m_table;
    bool m_alternate;
    std::function<void()> m_onTap;
};

} // namespace views::dns_queries
