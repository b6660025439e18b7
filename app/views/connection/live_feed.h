#pragma once

#include "app/features/connection/tracker_info_list_controller.h"
#include "app/views/connection/requests_filters.h"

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

namespace views::connection {

// The connections open now, polled from the core every second while the page is seen and the
// application is in front, busiest first. A poll is ranked, filtered and its options counted
// on a worker; a result of a stopped or superseded poll is dropped.
class LiveFeed final : public toolkit::StatefulComponent {
public:
    // The controllers and the scroll controller are borrowed; a host that passes its own scroll
    // controller sees the feed jump to its top once the first rows are there.
    // Failed polls are logged to `logger`, when given.
    LiveFeed(reactive::Container& container, features::connection::TrackerInfoListController& list,
             TrackerFilterController& filters, toolkit::ScrollController* scrollController,
             common::CommonPrint* logger, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_list(list),
          m_filters(filters), m_scrollController(scrollController), m_logger(logger)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] features::connection::TrackerInfoListController& list() const { return m_list; }
    [[nodiscard]] TrackerFilterController& filters() const { return m_filters; }
    [[nodiscard]] toolkit::ScrollController* scrollController() const { return m_scrollController; }
    [[nodiscard]] common::CommonPrint* logger() const { return m_logger; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    features::connection::TrackerInfoListController& m_list;
    TrackerFilterController& m_filters;
    toolkit::ScrollController* m_scrollController;
    common::CommonPrint* m_logger;
};

// What the page asks of the live feed's state.
class LiveFeedControl {
public:
    virtual ~LiveFeedControl() = default;
    // Ends every open connection, then polls at once.
    virtual void closeAllAndRefresh() = 0;
};

} // namespace views::connection
