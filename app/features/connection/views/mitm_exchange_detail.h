#pragma once

#include "app/features/connection/views/tracker_info_detail_view.h"
#include "app/models/mitm/mitm_exchange.h"

#include "toolkit/widgets/stateless_component.h"

#include <vector>

namespace reactive {
class Container;
}

namespace features::connection {

// What the overview tells of an exchange, in order, rows without a text left out.
[[nodiscard]] std::vector<OverviewRow> mitmExchangeBasicInfo(const l10n::AppLocalizations& messages,
                                                             const models::MitmExchange& exchange);

// A matched rule's label: the kind of action in words, an unknown kind as it comes.
[[nodiscard]] std::string matchedRuleLabel(const l10n::AppLocalizations& messages,
                                           const std::string& kind);

// A side's headers: names in ascending code-unit order (upper case first), one row per value.
[[nodiscard]] std::vector<OverviewRow> mitmHeaderRows(const models::MitmHeaders& headers);

// One exchange in three tabs: its overview with the rules it matched, its request and its
// response.
class MitmExchangeDetail final : public toolkit::StatelessComponent {
public:
    MitmExchangeDetail(reactive::Container& container, models::MitmExchange exchange,
                       toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_container(container),
          m_exchange(std::move(exchange))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    models::MitmExchange m_exchange;
};

} // namespace features::connection
