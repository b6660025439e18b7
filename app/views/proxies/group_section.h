#pragma once

#include "app/enum/proxies_style_enums.h"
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

// One group of the list layout: a header card with the group's name, what it uses and either its
// type (folded) or its actions (unfolded), and below it while unfolded the group's cards in rows
// of a fixed number of columns. Whether it is unfolded comes from the current profile; a tap on
// the header asks the list to fold or unfold it. Watches only its own name in the unfolded set,
// its own test and its own choice, so folding one group rebuilds that group alone.
class GroupSection final : public toolkit::StatefulComponent {
public:
    struct Options {
        models::Group group;
        int columns = 1;
        models::ProxyCardType cardType = models::ProxyCardType::Standard;
        // Empty space below the section.
        double spacing = 0;
        std::function<void(const std::string&)> onChange;
        std::function<void(const std::string&)> onScrollToSelected;
    };

    GroupSection(reactive::Container& container, Options options)
        : StatefulComponent(toolkit::Key::value(options.group.name)), m_container(container),
          m_options(std::move(options))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const Options& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    Options m_options;
};

} // namespace proxies
