#pragma once

#include "app/features/connection/tracker_info_list_controller.h"
#include "app/views/connection/requests_filters.h"

#include "toolkit/widgets/stateful_component.h"

#include <functional>

namespace reactive {
class Container;
}

namespace toolkit {
class ScrollController;
}

namespace views::connection {

// The recent requests, newest at the top, following new ones while the user stays at the
// top; scrolling down into older ones freezes the rows in view, and coming back resumes.
class RecentFeed final : public toolkit::StatefulComponent {
public:
    // The controllers and the scroll controller are borrowed; `onShowLatest` hands the list
    // the current requests and follows them again.
    RecentFeed(reactive::Container& container,
               features::connection::TrackerInfoListController& list,
               TrackerFilterController& filters, toolkit::ScrollController* scrollController,
               std::function<void()> onShowLatest, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_list(list),
          m_filters(filters), m_scrollController(scrollController),
          m_onShowLatest(std::move(onShowLatest))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] features::connection::TrackerInfoListController& list() const { return m_list; }
    [[nodiscard]] TrackerFilterController& filters() const { return m_filters; }
    [[nodiscard]] toolkit::ScrollController* scrollController() const { return m_scrollController; }
    [[nodiscard]] const std::function<void()>& onShowLatest() const { return m_onShowLatest; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    features::connection::TrackerInfoListController& m_list;
    TrackerFilterController& m_filters;
    toolkit::ScrollController* m_scrollController;
    std::function<void()> m_onShowLatest;
};

} // namespace views::connection
