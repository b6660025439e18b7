/*
 * Draws a scrolling strip of pills that follows a tab controller, with a menu button beside it
 * while the pills overflow. build() keeps the measured widths, from which both the items and the
 * centring scroll are worked out. The controller's animation changes the highlighted index and
 * starts that scroll, while scroll notifications and the first layout drive the fade and the
 * overflow flag. Taps on a pill or a menu row go to the controller through choose(), and the
 * highlight follows by way of the animation. Work that needs a finished layout waits for a
 * post-frame callback.
 */
#include "app/widgets/group_tabs/group_tabs.h"

#include "app/widgets/group_tabs/owned_tab_controller.h"
#include "app/widgets/group_tabs/strip_edge_fade.h"
#include "app/widgets/group_tabs/tab_extents.h"

#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/emoji_font.h"
#include "lumiq_ui/popup/popup_anchor.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/tonal/tonal_button_size.h"

#include "reactive/lifetime_token.h"

#include "toolkit/animation/curves.h"
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/notification.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_notification.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/state.h"

#include <algorithm>
#include <cmath>

namespace widgets {
namespace {

using toolkit::ComponentPtr;

constexpr std::chrono::milliseconds kCentreMotion{300};
constexpr int kMenuRows = 7;

// Jump puts the strip right after a layout change; Animate is for a selection that moves while the
// strip is in view.
enum class Motion { Jump, Animate };

class GroupTabsState final : public toolkit::StateOf<GroupTabs> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const std::vector<QString>& names = component().names();
        TabExtentsKey key = TabExtents::keyOf(context, names);
        // The key is made anew at each build, but the names are measured again only when it
        // differs, so a rebuild for a new highlight reuses the widths.
        if (!m_extents || !(m_extents->key() == key))
            m_extents = TabExtents::measure(context, std::move(key), names);
        // The row is built inside a listener of m_overflow, so a change of that flag can swap the
        // menu button and the strip's end inset without a call to setState().
        return toolkit::ConstrainedBox::sized(
            std::nullopt, lumiq::extentOf(lumiq::TonalButtonSize::Section),
            std::make_shared<toolkit::ListenableBuilder>(
                m_overflow, [this](toolkit::BuildContext&) -> ComponentPtr {
                    std::vector<ComponentPtr> row{toolkit::Flexible::expanded(strip())};
                    if (m_overflow.value()) {
                        row.push_back(toolkit::ConstrainedBox::sized(8, std::nullopt));
                        row.push_back(menuButton());
                        row.push_back(
                            toolkit::ConstrainedBox::sized(GroupTabs::kInset, std::nullopt));
                    }
                    toolkit::FlexOptions options;
                    options.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
                    return toolkit::Flex::row(std::move(row), options);
                }));
    }

protected:
    void initState() override
    {
        // Taken straight from the controller, so that the first build highlights the right pill
        // before any animation has been heard.
        m_selected = component().controller().controller().index();
        follow();
        // A list that starts at rest sends no scroll notification: its first layout is read
        // here.
        whenFramed([this] {
            if (m_scroll.hasClients() && m_scroll.position().hasContentDimensions())
                measureOverflow(m_scroll.position().maxScrollExtent(), m_scroll.offset());
            scrollToSelected(Motion::Jump);
        });
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        if (&static_cast<const GroupTabs&>(old).controller() != &component().controller())
            follow();
    }
    void dispose() override { m_following.reset(); }

private:
    void follow()
    {
        toolkit::TabController& tabs = component().controller().controller();
        // One subscription is held at a time: following a new controller puts its subscription in
        // the place of the old one.
        m_following =
            toolkit::ListenerSubscription(tabs.animation(), [this] { followSelection(); });
    }

    void followSelection()
    {
        OwnedTabController& owned = component().controller();
        // The owner may outlive the controller it holds, so this is asked before the controller is
        // touched.
        if (owned.isDisposed())
            return;
        toolkit::TabController& tabs = owned.controller();
        // During a change by index the animation runs over the tabs in between, so the target is
        // taken at once: going from 0 to 4 does not light up 1, 2 and 3. In a swipe the nearest
        // page counts: 1.4 gives 1, 1.5 and 1.6 give 2.
        const int index =
            tabs.indexIsChanging() ? tabs.index() : int(std::lround(tabs.animation().value()));
        // The animation reports many values for one move. Without this return each of them would
        // rebuild the strip and start the centring scroll again.
        if (index == m_selected)
            return;
        // The index is set first because scrollToSelected() reads it from m_selected.
        setState([this, index] { m_selected = index; });
        scrollToSelected(Motion::Animate);
    }

    void whenFramed(std::function<void()> work)
    {
        toolkit::FrameScheduler& frames = context().scheduler();
        frames.addPostFrameCallback(
            [alive = m_lifetime.watch(), this, work = std::move(work)](toolkit::FrameTime) {
                // The callback may run after this state is gone, so the token is asked first, and
                // isMounted() is reached only while the object still exists.
                if (alive.isAlive() && isMounted())
                    work();
            });
        // Asks for a frame outright, so the work does not depend on something else causing one.
        frames.scheduleFrame();
    }

    void scrollToSelected(Motion motion)
    {
        // There are no extents before the first build and no scroll clients before the list is
        // attached; in both cases there is nothing to centre.
        if (!m_extents || !m_scroll.hasClients())
            return;
        const int index = m_selected;
        // The names can become fewer while m_selected still holds an index from the longer list.
        if (index < 0 || index >= int(m_extents->widths().size()))
            return;
        toolkit::ScrollPosition& position = m_scroll.position();
        if (!position.hasContentDimensions())
            return;
        // The pill's middle less half the viewport. With an offset of 300, the inset of 16, a
        // width of 80 and a viewport of 400 this is 300 + 16 + 40 - 200 = 156. The first pill at
        // offset 0 gives -144, which the clamp brings up to the start, so pills near either end
        // stay off centre.
        const double target = std::clamp(
            m_extents->offsets()[std::size_t(index)] + GroupTabs::kInset +
                m_extents->widths()[std::size_t(index)] / 2 - position.viewportDimension() / 2,
            position.minScrollExtent(), position.maxScrollExtent());
        if (motion == Motion::Jump)
            m_scroll.jumpTo(target);
        else
            m_scroll.animateTo(target, kCentreMotion, toolkit::curves::easeOutCubic());
    }

    bool onScroll(toolkit::ScrollNotification& notification)
    {
        const toolkit::ScrollMetrics& metrics = notification.metrics();
        measureOverflow(metrics.maxScrollExtent, metrics.pixels);
        return false;
    }

    void measureOverflow(double maxScrollExtent, double pixels)
    {
        // The fade is full while at least kExtent remains beyond the end, shrinks in step with the
        // distance, and is 0 at the end. A scroll past the end would give a negative distance,
        // which is held at 0.
        m_fade.setValue(
            std::clamp(std::max(0.0, maxScrollExtent - pixels) / StripEdgeFade::kExtent, 0.0, 1.0));
        const bool overflowing = maxScrollExtent > 0;
        if (overflowing != m_overflow.value()) {
            m_overflow.setValue(overflowing);
            // The button's coming or going changes the viewport's width and with it the centred
            // position. The jump waits for a frame so that it reads the new dimensions.
            whenFramed([this] { scrollToSelected(Motion::Jump); });
        }
    }

    ComponentPtr strip()
    {
        const int count = int(component().names().size());
        toolkit::ScrollViewOptions scrolling;
        scrolling.scrollable.axisDirection = toolkit::AxisDirection::Right;
        scrolling.scrollable.controller = &m_scroll;
        // With the menu button shown, the end inset stands after the button instead. The button
        // and its spacing of 8 + 16 take more from the viewport than the 16 given back here, so
        // the scroll extent grows and showing the button cannot make the overflow vanish again.
        const double end = m_overflow.value() ? 0 : GroupTabs::kInset;
        ComponentPtr list = std::make_shared<toolkit::ListView>(
            std::move(scrolling),
            toolkit::SliverChildBuilderDelegate{
                [this, count](toolkit::BuildContext& context, int index) -> ComponentPtr {
                    return item(context, index, count);
                },
                count,
                {}},
            std::nullopt, toolkit::EdgeInsets{GroupTabs::kInset, 0, end, 0});
        return std::make_shared<StripEdgeFade>(
            m_fade, component().options().ground,
            std::make_shared<toolkit::NotificationListener<toolkit::ScrollNotification>>(
                [this](toolkit::ScrollNotification& notification) {
                    return onScroll(notification);
                },
                std::move(list)));
    }

    ComponentPtr item(toolkit::BuildContext& context, int index, int count)
    {
        const double width = m_extents->widths()[std::size_t(index)];
        // The gap belongs to the item before it, as padding on its right, and the last item has
        // none. Widths of 50, 60 and 70 thus give items of 50 + gap, 60 + gap and 70.
        const double gap = index + 1 < count ? TabExtents::kGap : 0;
        const QString name = component().names()[std::size_t(index)];
        return toolkit::ConstrainedBox::sized(
            width + gap, std::nullopt,
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{0, 0, gap, 0},
                                               pill(context, index, name)));
    }

    ComponentPtr pill(toolkit::BuildContext& context, int index, const QString& name)
    {
        const bool selected = index == m_selected;
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        // The label is drawn in exactly the style it was measured in, whatever the card puts
        // around it.
        toolkit::TextStyle style = m_extents->key().style;
        // Colour is the one thing that depends on the selection, so a pill keeps its measured text
        // width when the highlight moves.
        style.color = toolkit::Color(selected ? scheme.onPrimary : scheme.onSurfaceVariant);
        lumiq::CardOptions card;
        card.selected = selected;
        card.fillSelected = true;
        card.radius = 1000;
        card.padding = toolkit::EdgeInsets{TabExtents::kPadding, 0, TabExtents::kPadding, 0};
        card.onTap = [this, index] { choose(index); };
        return std::make_shared<lumiq::Card>(
            std::move(card),
            std::make_shared<toolkit::Align>(std::make_shared<toolkit::DefaultTextStyle>(
                toolkit::DefaultTextStyle::Data::withStyle(style),
                std::make_shared<lumiq::EmojiText>(name))));
    }

    void choose(int index)
    {
        // A tap can come from a pill or menu row built for a longer list of names. The lower bound
        // and the controller's own length are checked in animateToIfValid().
        if (isMounted() && index < int(component().names().size()))
            component().controller().animateToIfValid(index);
    }

    ComponentPtr menuButton()
    {
        return std::make_shared<lumiq::ElasticPress>(
            lumiq::ElasticPressOptions{},
            std::make_shared<lumiq::PopupAnchor>(
                [this](std::function<void()> open) -> ComponentPtr {
                    return std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
                        .onPressed = std::move(open),
                        .icon = std::make_shared<lumiq::GlyphIcon>(lumiq::chevronDownGlyph()),
                        .tooltip = component().options().menuTooltip});
                },
                [this](toolkit::BuildContext&) -> ComponentPtr {
                    // The rows are made when the popup is built, so they show the names and the
                    // current page of that moment.
                    return std::make_shared<lumiq::PopupMenu>(menuItems(), kMenuRows);
                },
                lumiq::PopupPlacement::OverAnchorEnd));
    }

    [[nodiscard]] lumiq::PopupMenuItems menuItems()
    {
        const OwnedTabController& owned = component().controller();
        // With the controller disposed, -1 matches no row: the names are still listed, but none is
        // checked. The check follows the controller's index rather than m_selected.
        const int current = owned.isDisposed() ? -1 : owned.controller().index();
        lumiq::PopupMenuItems items;
        const std::vector<QString>& names = component().names();
        for (int index = 0; index < int(names.size()); ++index)
            items.push_back(std::make_shared<lumiq::PopupMenuItem>(
                lumiq::PopupMenuItem{.label = names[std::size_t(index)],
                                     .onTap =
                                         [this, alive = m_lifetime.watch(), index] {
                                             // The open menu may outlive the strip, so the token
                                             // is checked before anything is reached through this.
                                             if (alive.isAlive())
                                                 choose(index);
                                         },
                                     .checked = index == current}));
        return items;
    }

    toolkit::ScrollController m_scroll;
    // This and m_fade are notifiers rather than plain state, so that scrolling can update the fade
    // without rebuilding the whole strip.
    toolkit::ValueNotifier<bool> m_overflow{false};
    toolkit::ValueNotifier<double> m_fade{0.0};
    // The highlighted item: where the pages are, or past half way of a swipe, where they go.
    int m_selected = 0;
    // Empty until the first build. item() and pill() use it unchecked because build() fills it
    // before the list is made; scrollToSelected() can be reached from elsewhere and checks.
    std::optional<TabExtents> m_extents;
    toolkit::ListenerSubscription m_following;
    // Watched by the post-frame callbacks and the menu rows, which hold a bare pointer to this
    // state.
    reactive::LifetimeToken m_lifetime;
};

} // namespace

std::unique_ptr<toolkit::State> GroupTabs::createState() const
{
    return std::make_unique<GroupTabsState>();
}

} // namespace widgets
