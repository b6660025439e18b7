#include "app/xboard/shell/tabs/nodes/xb_node_group.h"

#include "app/ui/screen_state.h"
#include "app/xboard/shell/adapters/xb_nodes_adapter.h"
#include "app/xboard/shell/tabs/nodes/xb_group_delay_button.h"
#include "app/xboard/shell/tabs/nodes/xb_node_row.h"

#include "reactive/container.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/scrollable.h"
#include "toolkit/widgets/standard_scroll_physics.h"

#include <algorithm>

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

// While a node is to be brought into view, rows this far beyond the edges are built, so that the
// row is there to be found.
constexpr double kFocusCacheExtent = 5000;

[[nodiscard]] bool picksByItself(XbGroupKind kind)
{
    return kind == XbGroupKind::UrlTest || kind == XbGroupKind::Fallback;
}

[[nodiscard]] bool letsUserPick(XbGroupKind kind)
{
    return kind == XbGroupKind::Selector || picksByItself(kind);
}

// A focus row not built yet gets one jump towards it before the list gives up.
enum class FocusTry { First, Again };

class XbNodeGroupState final : public ui::ScreenState<XbNodeGroup> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        const XbNodeGroupOptions& options = component().options();
        const int columns = std::max(1, options.columns);
        const int lines = (int(options.group.nodes.size()) + columns - 1) / columns;
        const int lead = options.showLatencyAction ? 1 : 0;
        toolkit::ScrollViewOptions scrolling;
        scrolling.scrollable.controller = m_scroll.get();
        scrolling.scrollable.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
        if (options.focusNode)
            scrolling.cacheExtent = kFocusCacheExtent;
        const double side = columns == 1 ? 16 : 0;
        const Pick pick{.selected = watch(xbSelectedNodeNameProvider(options.group.name)),
                        .automatic = watch(xbIsAutomaticProvider(options.group.name))};
        return std::make_shared<toolkit::ListView>(
            std::move(scrolling),
            toolkit::SliverChildBuilderDelegate{
                [this, lead, columns, pick](toolkit::BuildContext&, int index) -> ComponentPtr {
                    if (index < lead)
                        return latencyAction();
                    return line(index - lead, columns, pick);
                },
                lines + lead,
                {}},
            std::nullopt, toolkit::EdgeInsets{side, 2, side, 24});
    }

protected:
    void initState() override
    {
        const XbNodeGroupOptions& options = component().options();
        const std::optional<double> kept =
            options.pageOffsets ? options.pageOffsets->offsetOf(options.pageKey) : std::nullopt;
        m_scroll = std::make_unique<toolkit::ScrollController>(kept.value_or(0));
        if (options.pageOffsets)
            m_keeping = toolkit::ListenerSubscription(
                *m_scroll, [this, offsets = options.pageOffsets, page = options.pageKey] {
                    if (m_scroll->positions().size() == 1)
                        offsets->remember(page, m_scroll->offset());
                });
        if (component().options().focusNode)
            scheduleFocusScroll();
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const auto& before = static_cast<const XbNodeGroup&>(old).options();
        const XbNodeGroupOptions& now = component().options();
        if (now.focusNode &&
            (before.focusNode != now.focusNode || before.targetRevision != now.targetRevision))
            scheduleFocusScroll();
    }
    void dispose() override { m_keeping.reset(); }

private:
    // The group's pick as this build saw it; the rows are built later, by the list.
    struct Pick {
        std::optional<std::string> selected;
        bool automatic = false;
    };

    ComponentPtr latencyAction()
    {
        toolkit::FlexOptions row;
        row.mainAxisAlignment = toolkit::MainAxisAlignment::End;
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{0, 0, 0, 8},
            toolkit::Flex::row({std::make_shared<XbGroupDelayButton>(
                                   component().container(), component().adapter(),
                                   component().options().group, XbDelayActionForm::List)},
                               row));
    }

    ComponentPtr line(int index, int columns, const Pick& pick)
    {
        const std::vector<XbNodeItem>& nodes = component().options().group.nodes;
        if (columns == 1)
            return gapped(row(nodes[std::size_t(index)], pick));
        std::vector<ComponentPtr> cells;
        for (int column = 0; column < columns; ++column) {
            const std::size_t at = std::size_t(index * columns + column);
            cells.push_back(toolkit::Flexible::expanded(
                at < nodes.size() ? row(nodes[at], pick) : toolkit::ConstrainedBox::sized(0, 0)));
        }
        toolkit::FlexOptions options;
        options.spacing = XbNodeGroup::kColumnGap;
        options.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        return gapped(toolkit::Flex::row(std::move(cells), options));
    }

    // A line keeps its own picture: scrolled, the list moves the lines' pictures rather than
    // recording every card, border and name it shows again on every frame.
    static ComponentPtr gapped(ComponentPtr child)
    {
        return std::make_shared<toolkit::RepaintBoundary>(std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{0, 0, 0, XbNodeGroup::kRowGap}, std::move(child)));
    }

    ComponentPtr row(const XbNodeItem& node, const Pick& pick)
    {
        const XbNodeGroupOptions& options = component().options();
        const XbGroupKind kind = options.group.kind;
        const bool chosen = letsUserPick(kind) && pick.selected == node.name;
        XbNodeRowOptions row{.node = node,
                             .selected = chosen,
                             .spacious = options.columns > 1,
                             .autoPick = picksByItself(kind) && pick.automatic && chosen};
        if (letsUserPick(kind))
            row.onTap = [adapter = component().adapter(), group = options.group.name,
                         name = node.name, kind] {
                if (adapter)
                    adapter->pickNode(group, name, kind);
            };
        toolkit::Key key = options.focusNode == node.name ? m_focusKey.key() : toolkit::Key{};
        return std::make_shared<XbNodeRow>(component().container(), component().adapter(),
                                           std::move(row), std::move(key));
    }

    void scheduleFocusScroll(FocusTry attempt = FocusTry::First)
    {
        toolkit::FrameScheduler& frames = context().scheduler();
        frames.addPostFrameCallback([alive = this->alive(), this, attempt](toolkit::FrameTime) {
            if (alive.isAlive())
                scrollToFocus(attempt);
        });
        frames.scheduleFrame();
    }

    void scrollToFocus(FocusTry attempt)
    {
        if (!isMounted() || !m_scroll->hasClients())
            return;
        if (toolkit::BuildContext* row = m_focusKey.currentContext()) {
            toolkit::Scrollable::ensureVisible(*row, toolkit::ScrollAlignmentPolicy::Explicit, 0.5,
                                               XbNodeGroup::kFocusMotion);
            return;
        }
        // A row further off than the built extent does not exist yet: jump to where the rows'
        // average height puts it, then centre it once it is built.
        if (attempt == FocusTry::Again)
            return;
        const std::optional<double> estimate = estimatedFocusOffset();
        if (!estimate)
            return;
        m_scroll->jumpTo(*estimate);
        scheduleFocusScroll(FocusTry::Again);
    }

    [[nodiscard]] std::optional<double> estimatedFocusOffset() const
    {
        const XbNodeGroupOptions& options = component().options();
        const std::vector<XbNodeItem>& nodes = options.group.nodes;
        const auto found = std::ranges::find_if(
            nodes, [&options](const XbNodeItem& node) { return node.name == options.focusNode; });
        if (found == nodes.end())
            return std::nullopt;
        const int columns = std::max(1, options.columns);
        const int lines = (int(nodes.size()) + columns - 1) / columns;
        const int line = int(found - nodes.begin()) / columns;
        const toolkit::ScrollPosition& position = m_scroll->position();
        const double content = position.maxScrollExtent() + position.viewportDimension();
        const double offset =
            content * line / std::max(1, lines) - position.viewportDimension() / 2;
        return std::clamp(offset, 0.0, position.maxScrollExtent());
    }

    std::unique_ptr<toolkit::ScrollController> m_scroll;
    toolkit::ListenerSubscription m_keeping;
    toolkit::GlobalKey m_focusKey;
};

} // namespace

std::unique_ptr<toolkit::State> XbNodeGroup::createState() const
{
    return std::make_unique<XbNodeGroupState>();
}

} // namespace xbpanel
