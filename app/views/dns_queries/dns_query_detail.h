#pragma once

#include "app/models/common/dns_query.h"

#include "toolkit/widgets/stateless_component.h"

namespace presentation {
class Dialogs;
}

namespace views::dns_queries {

// One query's details: its basic facts, its error and its answers, each copied by a tap.
class DnsQueryDetailView final : public toolkit::StatelessComponent {
public:
    DnsQueryDetailView(models::DnsQueryPtr query, presentation::Dialogs* dialogs,
                       toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_query(std::move(query)), m_dialogs(dialogs)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    models::DnsQueryPtr m_query;
    presentation::Dialogs* m_dialogs;
};

// Opens the query's details in a sheet titled "DNS details".
void showDnsQueryDetail(toolkit::BuildContext& context, models::DnsQueryPtr query,
                        presentation::Dialogs* dialogs);

} // namespace views::dns_queries
