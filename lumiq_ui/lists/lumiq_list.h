#pragma once

#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/reorderable_list.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_child_delegate.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <optional>

namespace lumiq {

class ListController;

// Present above a row while it is the lifted proxy of a reorderable list: how far it has lifted,
// from 0 to 1.
class ProxyDecoratorProvider final : public toolkit::InheritedComponent {
public:
    ProxyDecoratorProvider(double progress, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_progress(progress)
    {}

    [[nodiscard]] double progress() const { return m_progress; }
    [[nodiscard]] static const ProxyDecoratorProvider* maybeOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const ProxyDecoratorProvider&>(old).m_progress != m_progress;
    }

private:
    double m_progress;
};

// The items of a kit list.
struct LumiqListItems {
    int itemCount = 0;
    std::function<toolkit::ComponentPtr(toolkit::BuildContext&, int index)> itemBuilder;
    // A square spacer of this extent between two items.
    double spacing = 0.0;
    std::optional<double> itemExtent = {};
    // For items not yet measured.
    double estimatedExtent = 64.0;
    std::function<std::optional<int>(const toolkit::Key&)> findChildIndexCallback = {};
    bool addRepaintBoundaries = true;
};

// What the kit's lists estimate for child `index` (none: for every child): with spacing, odd
// children are the spacers and there is no estimate for every child.
[[nodiscard]] double lumiqListEstimate(const LumiqListItems& items,
                                       std::optional<std::size_t> index);

// The children of a kit list: the items, with a spacer between two when there is spacing.
[[nodiscard]] toolkit::SliverChildBuilderDelegate lumiqListDelegate(const LumiqListItems& items);

// A lazily built sliver of items: of one extent (without spacing), else estimated and measured
// as they come.
class SliverLumiqList final : public toolkit::StatelessComponent {
public:
    explicit SliverLumiqList(LumiqListItems items, ListController* listController = nullptr,
                             toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_items(std::move(items)),
          m_listController(listController)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    LumiqListItems m_items;
    ListController* m_listController;
};

// A scroll view of a kit list.
class LumiqListView final : public toolkit::StatelessComponent {
public:
    LumiqListView(LumiqListItems items, toolkit::ScrollViewOptions options = {},
                  toolkit::EdgeInsets padding = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_items(std::move(items)),
          m_options(std::move(options)), m_padding(padding)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    LumiqListItems m_items;
    toolkit::ScrollViewOptions m_options;
    toolkit::EdgeInsets m_padding;
};

// The toolkit's reorderable sliver list, with items of any extent estimated and measured as
// they come.
class SliverLumiqReorderableList final : public toolkit::SliverReorderableList {
public:
    explicit SliverLumiqReorderableList(toolkit::ReorderableListOptions options,
                                        double estimatedExtent = 64.0, toolkit::Key key = {})
        : SliverReorderableList(std::move(options), std::move(key)),
          m_estimatedExtent(estimatedExtent)
    {}

    [[nodiscard]] double estimatedExtent() const { return m_estimatedExtent; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    double m_estimatedExtent;
};

// What a reorderable kit list view shows around its items and how it scrolls.
struct LumiqReorderableListOptions {
    toolkit::ComponentPtr header = nullptr;
    toolkit::ComponentPtr footer = nullptr;
    double estimatedExtent = 64.0;
    toolkit::ScrollController* scrollController = nullptr;
    toolkit::EdgeInsets padding = {};
    std::optional<double> scrollCacheExtent = {};
};

// A scroll view of reorderable kit items between an optional header and footer. Its lists
// auto-scroll at 50 pixels a second per pixel a lifted item reaches past an edge.
class LumiqReorderableListView final : public toolkit::StatelessComponent {
public:
    LumiqReorderableListView(toolkit::ReorderableListOptions items,
                             LumiqReorderableListOptions options = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_items(std::move(items)),
          m_options(std::move(options))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ReorderableListOptions m_items;
    LumiqReorderableListOptions m_options;
};

// The auto-scroll speed factor of every kit reorderable list.
inline constexpr double kLumiqReorderAutoScrollVelocityScalar = 50.0;

} // namespace lumiq
