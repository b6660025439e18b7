#pragma once

#include "app/models/core/group.h"

#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <string>

namespace reactive {
class Container;
}

namespace views::proxies {

// The height of a group's header card, from the kit's line heights at the current text scale,
// so that the list places groups without building them.
[[nodiscard]] double groupHeaderExtent(toolkit::BuildContext& context);

// The header card of a group in the list layout: the group's icon in the page's icon style, its
// name, what it uses and either its type (folded) or its actions (unfolded). A tap asks the list
// to fold or unfold the group. It watches only its own test, its own choice and the icon style,
// so a test or a selection rebuilds this header alone.
class GroupHeader final : public toolkit::StatefulComponent {
public:
    struct Options {
        std::string groupName;
        models::GroupType groupType = models::GroupType::Selector;
        // The group's icon: a data URI or an address; empty shows the group's monogram.
        std::string icon;
        bool unfolded = false;
        // The actions as glyph buttons with their names in tooltips, for a narrow lane.
        bool compactActions = false;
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

} // namespace views::proxies
