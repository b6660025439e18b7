#pragma once

#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/scrollable.h"
#include "toolkit/widgets/sliver_child_delegate.h"
#include "toolkit/widgets/stateless_component.h"

#include <optional>
#include <vector>

namespace toolkit {

// What every scroll view passes on to its scrollable and viewport.
struct ScrollViewOptions {
    ScrollableOptions scrollable;
    // How far beyond each edge children are built before they show; 0 builds only what shows.
    std::optional<double> cacheExtent;
};

// A scrollable viewport of the slivers given.
class CustomScrollView final : public StatelessComponent {
public:
    CustomScrollView(ScrollViewOptions options, std::vector<ComponentPtr> slivers, Key key = {})
        : StatelessComponent(std::move(key)), m_options(std::move(options)),
          m_slivers(std::move(slivers))
    {}
    [[nodiscard]] ComponentPtr build(BuildContext& context) const override;

private:
    ScrollViewOptions m_options;
    std::vector<ComponentPtr> m_slivers;
};

// A scrollable list of lazily built children: of any extent, or all of `itemExtent`.
class ListView final : public StatelessComponent {
public:
    ListView(ScrollViewOptions options, SliverChildBuilderDelegate delegate,
             std::optional<double> itemExtent = std::nullopt, EdgeInsets padding = {}, Key key = {})
        : StatelessComponent(std::move(key)), m_options(std::move(options)),
          m_delegate(std::move(delegate)), m_itemExtent(itemExtent), m_padding(padding)
    {}
    [[nodiscard]] ComponentPtr build(BuildContext& context) const override;

private:
    ScrollViewOptions m_options;
    SliverChildBuilderDelegate m_delegate;
    std::optional<double> m_itemExtent;
    EdgeInsets m_padding;
};

} // namespace toolkit
