#pragma once

#include "app/enum/proxies_style_enums.h"
#include "app/models/core/groups_state.h"

#include "toolkit/widgets/stateful_component.h"

#include <chrono>
#include <cstddef>

namespace reactive {
class Container;
}

namespace views::proxies {

// How long a group takes to unfold or fold in the list layout.
inline constexpr std::chrono::milliseconds kGroupUnfoldMotion{240};

// The rows of a group in the list layout, as one sliver below its header. Folded it is empty;
// unfolded it is the group's rows, built lazily as they scroll near and kept between builds
// while the group, its columns and its cards stay the same; in between, the box grows or
// shrinks and holds only the rows a screen can show, each entering in turn, so that a group of
// thousands opens as fast as a small one.
class GroupBody final : public toolkit::StatefulComponent {
public:
    struct Options {
        // Shared with the list; the rows read their group and members from it.
        models::GroupsState groups;
        std::size_t group = 0;
        int columns = 1;
        models::ProxyCardType cardType = models::ProxyCardType::Standard;
        // A row of cards and the gap below it.
        double rowPitch = 0;
        bool unfolded = false;
    };

    GroupBody(reactive::Container& container, Options options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_options(std::move(options))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const Options& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    Options m_options;
};

} // namespace views::proxies
