#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace common {
class CommonPrint;
}

namespace reactive {
class Container;
}

namespace toolkit {
class ScrollController;
}

namespace views::dns_queries {

// The DNS queries the core reported, newest at the top, following new ones while the user stays
// there, with search, filters, a sortable table on wide windows, one query's details in a sheet
// and the clearing of the core's DNS cache.
class DnsQueriesView final : public toolkit::StatefulComponent {
public:
    // `scrollController` is the host's (a sheet's), borrowed; without one the page has its own.
    // A failed clearing of the cache is logged to `logger`, when given.
    explicit DnsQueriesView(reactive::Container& container,
                            toolkit::ScrollController* scrollController = nullptr,
                            common::CommonPrint* logger = nullptr, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container),
          m_scrollController(scrollController), m_logger(logger)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] toolkit::ScrollController* scrollController() const { return m_scrollController; }
    [[nodiscard]] common::CommonPrint* logger() const { return m_logger; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    toolkit::ScrollController* m_scrollController;
    common::CommonPrint* m_logger;
};

} // namespace views::dns_queries
