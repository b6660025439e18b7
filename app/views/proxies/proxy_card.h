#pragma once

#include "app/enum/proxies_style_enums.h"
#include "app/models/core/proxy.h"
#include "app/models/quelt_config/proxy_group.h"

#include "toolkit/widgets/stateful_component.h"

#include <optional>
#include <string>

namespace lumiq {
class Measure;
}

namespace reactive {
class Container;
}

namespace views::proxies {

// A card's height for its type, from the kit's line heights at the current text scale: both
// layouts lay their rows out at a fixed pitch without building a card to measure it.
[[nodiscard]] double proxyCardExtent(lumiq::Measure& measure, models::ProxyCardType type);
// The row pitch: a card and the gap below it.
[[nodiscard]] double proxyCardExtentWithGap(lumiq::Measure& measure, models::ProxyCardType type);

// One proxy of one group: its name, its type (and, for a loose card of a proxy that is a group,
// what that group uses), its latency and whether the group uses it. A tap chooses it: in a
// selector it becomes the selection, in an automatic group it is pinned, and tapping the pin
// again removes it; load balancers and relays refuse with a banner. Its context menu offers the
// same choice and copying the proxy into the local proxies. Watches only its own group's choice
// and its own proxy's latency, so a result rebuilds this card alone.
class ProxyCard final : public toolkit::StatefulComponent {
public:
    struct Options {
        std::string groupName;
        models::GroupType groupType = models::GroupType::Selector;
        models::Proxy proxy;
        models::ProxyCardType cardType = models::ProxyCardType::Standard;
        std::optional<std::string> testUrl;
    };

    ProxyCard(reactive::Container& container, Options options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_options(std::move(options))
    {}

    // The key the layouts give a card: the group and the proxy joined by a full stop.
    [[nodiscard]] static toolkit::Key keyOf(const std::string& groupName,
                                            const std::string& proxyName);

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const Options& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    Options m_options;
};

} // namespace views::proxies
