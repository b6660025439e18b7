#include "lumiq_ui/lists/collapsible_section.h"

#include "lumiq_ui/controls/unfold_entry_transition.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/builder.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/motion/rest_curved_animation.h"
#include "lumiq_ui/press/focus_border_side.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/animation/curves.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/actions.h"
#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focusable_action_detector.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/transitions.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace lumiq {

namespace {

constexpr std::chrono::milliseconds kGroupMotion{240};
// Rows of an opening group are built down to this height each, at most a window's worth.
constexpr double kUnfoldRowHeight = 48.0;
constexpr double kSectionEstimatedExtent = 64.0;

const GlyphPtr& groupChevronGlyph()
{
    static const GlyphPtr glyph =
        std::make_shared<const Glyph>(Glyph{{std::make_shared<GlyphPolyline>(
            GlyphRole::Body,
            std::vector<GlyphVertex>{{5.5, 8.75, 0.0}, {12.0, 15.25, 0.4}, {18.5, 8.75, 0.0}},
            GlyphClosure::Open)}});
    return glyph;
}

QVariant identityOf(const void* pointer)
{
    return QVariant::fromValue(reinterpret_cast<quintptr>(pointer));
}

class CollapsibleHeaderState final : public toolkit::StateOf<CollapsibleHeader> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const CollapsibleHeader& header = component();
        const bool enabled = static_cast<bool>(header.onToggle());
        const ColorScheme& scheme = colorSchemeOf(context);
        const toolkit::Color variant(scheme.onSurfaceVariant);

        toolkit::TextSpan title{
            header.title(), resolveTextStyle(AppTextStyle::Headline, context), {}};
        toolkit::TextStyle countStyle;
        countStyle.color = variant;
        countStyle.fontWeight = 400;
        title.children.push_back(
            {QStringLiteral(" (%1)").arg(header.count()), std::move(countStyle), {}});
        toolkit::TextOptions oneLine;
        oneLine.maxLines = 1;
        oneLine.overflow = toolkit::TextOverflow::Ellipsis;
        oneLine.softWrap = false;

        std::vector<toolkit::ComponentPtr> parts;
        if (header.leading())
            parts.push_back(header.leading());
        parts.push_back(toolkit::Flexible::expanded(
            std::make_shared<toolkit::Text>(std::move(title), oneLine)));
        if (header.trailing()) {
            toolkit::TextStyle trailingStyle = resolveTextStyle(AppTextStyle::Caption1, context);
            trailingStyle.color = variant;
            toolkit::DefaultTextStyle::Data data;
            data.style = trailingStyle;
            parts.push_back(
                std::make_shared<toolkit::DefaultTextStyle>(std::move(data), header.trailing()));
        }
        toolkit::Animation<double>* expansion = header.expansion().get();
        parts.push_back(std::make_shared<toolkit::ListenableBuilder>(
            *expansion, [expansion, variant](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                QTransform turn;
                turn.rotate(360.0 * CollapsibleHeader::turnsAt(expansion->value()));
                GlyphIconOptions icon;
                icon.size = 20;
                icon.color = variant;
                return std::make_shared<toolkit::Transform>(
                    turn, std::make_shared<GlyphIcon>(groupChevronGlyph(), icon));
            }));
        toolkit::FlexOptions row;
        row.spacing = 8;

        const toolkit::BorderSide outline =
            enabled && m_focused ? focusBorderSide(scheme) : toolkit::BorderSide::none();
        toolkit::ComponentPtr body = std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{8, 12, 8, 0},
            std::make_shared<toolkit::DecoratedBox>(
                toolkit::ShapeDecoration{{},
                                         {},
                                         std::make_shared<toolkit::RoundedSuperellipseBorder>(
                                             toolkit::BorderRadius::circular(16), outline),
                                         {}},
                std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(8),
                                                   toolkit::Flex::row(std::move(parts), row))));

        toolkit::GestureCallbacks gestures;
        if (enabled)
            gestures.onTap = [this] { toggle(); };
        toolkit::SemanticsData semantics;
        if (enabled) {
            semantics.isButton = true;
            semantics.isEnabled = true;
            semantics.isExpanded = expansion->value() > 0.0;
            semantics.onTap = [this] { toggle(); };
        }
        toolkit::FocusableActionOptions focus;
        focus.enabled = enabled;
        focus.actions.insert(toolkit::actionFor<toolkit::ActivateIntent>([this] { toggle(); }));
        focus.cursor = enabled ? toolkit::MouseCursor::Click : toolkit::MouseCursor::Defer;
        focus.onShowFocusHighlight = [this](bool show) {
            if (show != m_focused)
                setState([this, show] { m_focused = show; });
        };
        return std::make_shared<toolkit::Semantics>(
            std::move(semantics), std::make_shared<toolkit::FocusableActionDetector>(
                                      std::move(focus), std::make_shared<toolkit::GestureDetector>(
                                                            std::move(gestures), std::move(body),
                                                            toolkit::HitTestBehavior::Opaque)));
    }

private:
    void toggle()
    {
        if (component().onToggle())
            component().onToggle()();
    }

    bool m_focused = false;
};

// The animation of one group while it opens or closes. Rows built on it hold it, so it stays
// until they leave the tree.
struct GroupMotion {
    explicit GroupMotion(std::unique_ptr<toolkit::AnimationController> controller)
        : controller(std::move(controller)),
          curve(*this->controller, toolkit::curves::easeOutCubic(), toolkit::curves::easeInCubic(),
                ReverseCurve::AsGiven)
    {}

    std::unique_ptr<toolkit::AnimationController> controller;
    RestCurvedAnimation curve;
    toolkit::ListenerId statusListener = 0;
};

// The rows of an opening or closing group as one block of the window's height at most.
class GroupBody final : public toolkit::StatelessComponent {
public:
    GroupBody(std::shared_ptr<GroupMotion> motion, std::vector<toolkit::ComponentPtr> rows,
              double visibleCount)
        : m_motion(std::move(motion)), m_rows(std::move(rows)), m_visibleCount(visibleCount)
    {}

    toolkit::ComponentPtr build(toolkit::BuildContext&) const override
    {
        std::vector<toolkit::ComponentPtr> unfolding;
        unfolding.reserve(m_rows.size());
        for (std::size_t j = 0; j < m_rows.size(); ++j) {
            unfolding.push_back(std::make_shared<UnfoldEntryTransition>(
                m_motion->curve, static_cast<int>(j), m_visibleCount, m_rows[j]));
        }
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return std::make_shared<toolkit::SizeTransition>(
            m_motion->curve, toolkit::Flex::column(std::move(unfolding), column),
            toolkit::Axis::Vertical, -1.0);
    }

private:
    std::shared_ptr<GroupMotion> m_motion;
    std::vector<toolkit::ComponentPtr> m_rows;
    double m_visibleCount;
};

struct GroupSlot {
    int group;
    // A row of the group, or one of these.
    int row;
    static constexpr int kHeader = -1;
    static constexpr int kBody = -2;
};

class SliverCollapsibleGroupsState final : public toolkit::StateOf<SliverCollapsibleGroups> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        const auto& groups = component().groups();
        auto rowSlots = std::make_shared<std::vector<GroupSlot>>();
        for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
            const CollapsibleGroup& group = groups[static_cast<std::size_t>(i)];
            if (m_seen.insert(group.id).second && group.startsOpen)
                m_expanded.insert(group.id);
            rowSlots->push_back({i, GroupSlot::kHeader});
            if (m_motions.contains(group.id)) {
                rowSlots->push_back({i, GroupSlot::kBody});
                continue;
            }
            if (isExpanded(group.id)) {
                for (int j = 0; j < group.itemCount; ++j)
                    rowSlots->push_back({i, j});
            }
        }
        LumiqListItems items;
        items.itemCount = static_cast<int>(rowSlots->size());
        items.itemBuilder = [this, rowSlots](toolkit::BuildContext& context, int index) {
            return buildSlot(context, (*rowSlots)[static_cast<std::size_t>(index)]);
        };
        items.estimatedExtent = component().estimatedExtent();
        items.addRepaintBoundaries = true;
        return std::make_shared<SliverLumiqList>(std::move(items));
    }

protected:
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const auto& previous = static_cast<const SliverCollapsibleGroups&>(old);
        if (previous.collapsible() == component().collapsible())
            return;
        for (const CollapsibleGroup& group : component().groups()) {
            const bool was =
                previous.collapsible() == Collapsible::No || m_expanded.contains(group.id);
            const bool now = isExpanded(group.id);
            if (was != now)
                animate(group.id, now);
        }
    }

    void dispose() override
    {
        for (auto& [id, motion] : m_motions) {
            motion->controller->removeStatusListener(motion->statusListener);
            motion->controller->stop();
        }
        m_motions.clear();
    }

private:
    [[nodiscard]] bool isExpanded(const toolkit::Key& id) const
    {
        return component().collapsible() == Collapsible::No || m_expanded.contains(id);
    }

    std::shared_ptr<toolkit::Animation<double>> expansionOf(const toolkit::Key& id)
    {
        if (const auto found = m_motions.find(id); found != m_motions.end())
            return {found->second, &found->second->curve};
        return isExpanded(id) ? m_open : m_closed;
    }

    toolkit::ComponentPtr buildSlot(toolkit::BuildContext& context, const GroupSlot& slot)
    {
        const CollapsibleGroup& group = component().groups()[static_cast<std::size_t>(slot.group)];
        if (slot.row == GroupSlot::kHeader)
            return buildHeader(group);
        toolkit::ComponentPtr content =
            slot.row == GroupSlot::kBody ? buildBody(context, slot.group, group)
                                         : buildRow(context, slot.group, slot.row, group.itemCount);
        if (const auto& wrap = component().contentBuilder())
            return wrap(context, std::move(content));
        return content;
    }

    toolkit::ComponentPtr buildHeader(const CollapsibleGroup& group)
    {
        std::shared_ptr<toolkit::Animation<double>> expansion = expansionOf(group.id);
        const bool collapsible = component().collapsible() == Collapsible::Yes;
        std::function<void()> onToggle;
        if (collapsible)
            onToggle = [this, id = group.id] { toggle(id); };
        return std::make_shared<MemoBuilder>(
            std::vector<QVariant>{group.title, group.itemCount, identityOf(group.leading.get()),
                                  identityOf(group.trailing.get()), identityOf(expansion.get()),
                                  collapsible},
            [group, expansion, onToggle](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                return std::make_shared<CollapsibleHeader>(group.title, group.itemCount,
                                                           group.leading, group.trailing, expansion,
                                                           onToggle);
            });
    }

    toolkit::ComponentPtr buildRow(toolkit::BuildContext& context, int group, int row, int count)
    {
        return std::make_shared<ItemPositionProvider>(
            itemPositionForIndex(row, count), component().itemBuilder()(context, group, row));
    }

    toolkit::ComponentPtr buildBody(toolkit::BuildContext& context, int index,
                                    const CollapsibleGroup& group)
    {
        const double height = toolkit::MediaScope::sizeOf(context).height();
        const double visible =
            std::min<double>(group.itemCount, height / component().estimatedExtent());
        const int built =
            std::min(group.itemCount, static_cast<int>(std::floor(height / kUnfoldRowHeight)) + 1);
        std::vector<toolkit::ComponentPtr> rows;
        rows.reserve(static_cast<std::size_t>(std::max(built, 0)));
        for (int j = 0; j < built; ++j)
            rows.push_back(buildRow(context, index, j, group.itemCount));
        return std::make_shared<GroupBody>(m_motions.at(group.id), std::move(rows), visible);
    }

    void toggle(const toolkit::Key& id)
    {
        bool expand = false;
        setState([this, &id, &expand] {
            expand = m_expanded.insert(id).second;
            if (!expand)
                m_expanded.erase(id);
        });
        animate(id, expand);
    }

    void animate(const toolkit::Key& id, bool expand)
    {
        auto found = m_motions.find(id);
        if (found == m_motions.end()) {
            toolkit::AnimationControllerOptions options;
            options.duration = kGroupMotion;
            options.value = expand ? 0.0 : 1.0;
            auto motion = std::make_shared<GroupMotion>(
                toolkit::TickerMode::createAnimationController(context(), options));
            motion->statusListener =
                motion->controller->addStatusListener([this, id] { motionStatusChanged(id); });
            // The caller rebuilds: a toggle through its state update, a change of the
            // component by its update.
            found = m_motions.emplace(id, std::move(motion)).first;
        }
        if (expand)
            found->second->controller->forward();
        else
            found->second->controller->reverse();
    }

    void motionStatusChanged(const toolkit::Key& id)
    {
        const auto found = m_motions.find(id);
        if (found == m_motions.end() || found->second->controller->isAnimating())
            return;
        std::shared_ptr<GroupMotion> ended = std::move(found->second);
        m_motions.erase(found);
        ended->controller->removeStatusListener(ended->statusListener);
        setState();
        // The notification is still running on the controller: let go of it after the frame.
        scheduler().addPostFrameCallback([ended](toolkit::FrameTime) { (void)ended; });
    }

    std::unordered_set<toolkit::Key, toolkit::KeyHash> m_expanded;
    std::unordered_set<toolkit::Key, toolkit::KeyHash> m_seen;
    std::unordered_map<toolkit::Key, std::shared_ptr<GroupMotion>, toolkit::KeyHash> m_motions;
    std::shared_ptr<toolkit::Animation<double>> m_open =
        std::make_shared<toolkit::StoppedAnimation>(1.0, toolkit::AnimationStatus::Completed);
    std::shared_ptr<toolkit::Animation<double>> m_closed =
        std::make_shared<toolkit::StoppedAnimation>(0.0, toolkit::AnimationStatus::Dismissed);
};

} // namespace

double CollapsibleHeader::turnsAt(double expansion)
{
    return -0.25 + 0.25 * expansion;
}

std::unique_ptr<toolkit::State> CollapsibleHeader::createState() const
{
    return std::make_unique<CollapsibleHeaderState>();
}

std::unique_ptr<toolkit::State> SliverCollapsibleGroups::createState() const
{
    return std::make_unique<SliverCollapsibleGroupsState>();
}

toolkit::ComponentPtr SliverCollapsibleSection::build(toolkit::BuildContext&) const
{
    static const toolkit::Key sectionId = toolkit::Key::value(std::string("section"));
    CollapsibleGroup group;
    group.id = sectionId;
    group.title = m_title;
    group.itemCount = m_itemCount;
    return std::make_shared<SliverCollapsibleGroups>(
        std::vector<CollapsibleGroup>{std::move(group)},
        [builder = m_itemBuilder](toolkit::BuildContext& context, int, int row) {
            return builder(context, row);
        },
        m_collapsible, kSectionEstimatedExtent, m_contentBuilder);
}

} // namespace lumiq
