#pragma once

#include "app/models/core/group.h"

#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <string>

namespace reactive {
class Container;
}

namespace proxies {

// The height of a group's header card, from the kit's line heights at the current text scale,
// so that the list places groups without building them.
[[nodiscard]] double groupHeaderExtent(toolkit::BuildContext& context);

// The header card of a group in the list layout: the group's name, what it uses and either its
// type (folded) or its actions (unfolded). A tap asks the list to fold or unfold the group. It
// watches only its own test and its own choice, so a test or a selection rebuilds this header
// alone.
class GroupHeader final : public toolkit::StatefulComponent {
public:
    struct Options {
        std::string groupName;
        models::GroupType groupType = models::GroupType::Selector;
        bool unfolded = false;
        std::function<void(const std::string&)> onChange;
        std::function<void(const std::string&)> onScrollToSelected;
    };

    GroupHeader(reactive::Container& container, Options options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_options(std::move(options))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const Options& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    Options m_options;
};

} // namespace proxies
