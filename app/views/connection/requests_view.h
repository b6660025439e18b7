#pragma once

#include "app/enum/app_setting_enums.h"

#include "toolkit/widgets/stateful_component.h"

#include <optional>

namespace common {
class CommonPrint;
}

namespace reactive {
class Container;
}

namespace toolkit {
class ScrollController;
}

namespace views::connection {

// The page of the core's traffic: the recent requests or the connections open now, with
// search, filters and grouping shared by both. Opened without a feed it shows the feed the
// settings remember and remembers a switch; a fixed feed (from the panel's settings or a
// dashboard sheet) switches without storing.
class RequestsView final : public toolkit::StatefulComponent {
public:
    // `scrollController` is the host's, borrowed and handed to whichever feed shows; failed
    // polls of the live feed are logged to `logger`, when given.
    explicit RequestsView(reactive::Container& container,
                          std::optional<models::RequestFeed> feed = std::nullopt,
                          toolkit::ScrollController* scrollController = nullptr,
                          common::CommonPrint* logger = nullptr, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_feed(feed),
          m_scrollController(scrollController), m_logger(logger)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const std::optional<models::RequestFeed>& feed() const { return m_feed; }
    [[nodiscard]] toolkit::ScrollController* scrollController() const { return m_scrollController; }
    [[nodiscard]] common::CommonPrint* logger() const { return m_logger; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::optional<models::RequestFeed> m_feed;
    toolkit::ScrollController* m_scrollController;
    common::CommonPrint* m_logger;
};

} // namespace views::connection
