/*
 * Shows a group's rows as a sliver in one of three forms, chosen by the status of a single
 * animation controller: an empty box when folded, a lazy fixed-height list when fully unfolded,
 * and an animated box in between. A change of the unfolded option drives the controller, whose
 * status changes trigger the rebuild that swaps the forms. Both row forms use the same row builder
 * and the same pitch, so the swap doesn't shift anything.
 */
#include "app/views/proxies/group_body.h"

#include "app/views/proxies/group_row.h"
#include "app/views/proxies/proxies_list_geometry.h"

#include "lumiq_ui/controls/unfold_entry_transition.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/motion/rest_curved_animation.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "toolkit/animation/curves.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/sliver_list.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/transitions.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace views::proxies {
namespace {

using toolkit::ComponentPtr;

class GroupBodyState final : public toolkit::StateOf<GroupBody> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        // A group without rows takes this way too, whatever the controller says. The cached list
        // is dropped here, so a folded group doesn't hold on to it.
        if (rowCount() == 0 || m_controller->status() == toolkit::AnimationStatus::Dismissed) {
            m_rows.reset();
            return std::make_shared<toolkit::SliverToBoxAdapter>(
                toolkit::ConstrainedBox::sized(std::nullopt, 0.0));
        }
        if (m_controller->status() == toolkit::AnimationStatus::Completed) {
            if (!m_rows)
                m_rows = rows();
            return m_rows;
        }
        return std::make_shared<toolkit::SliverToBoxAdapter>(moving(context));
    }

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions options;
        options.duration = kGroupUnfoldMotion;
        // Starts at the end that the option asks for, so a group first built unfolded isn't
        // animated open; only didUpdateComponent() starts a motion.
        options.value = component().options().unfolded ? 1.0 : 0.0;
        m_controller = toolkit::TickerMode::createAnimationController(context(), options);
        // The curve refers to the controller, so it is set up after it. Being declared later, it
        // is also destroyed first.
        m_curve.emplace(*m_controller, toolkit::curves::easeOutCubic(),
                        toolkit::curves::easeInCubic(), lumiq::ReverseCurve::AsGiven);
        // The ends swap the moving box for the lazy rows and back.
        m_statusListener = m_controller->addStatusListener([this] { setState(); });
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const GroupBody::Options& was = static_cast<const GroupBody&>(old).options();
        const GroupBody::Options& now = component().options();
        // The list is cached across builds, so any option that alters its layout or contents must
        // be compared here, or old rows would stay on screen. Folding alone keeps it, and a group
        // unfolded again before it has closed can reuse it.
        if (was.columns != now.columns || was.cardType != now.cardType ||
            was.rowPitch != now.rowPitch || !(was.groups[was.group] == now.groups[now.group]))
            m_rows.reset();
        if (was.unfolded == now.unfolded)
            return;
        // Read anew at each toggle, so that the motion follows the duration which applies in the
        // context at that moment.
        m_controller->setDuration(lumiq::motionDurationOf(context(), kGroupUnfoldMotion));
        if (now.unfolded)
            m_controller->forward();
        else
            m_controller->reverse();
    }
    void dispose() override
    {
        // The listener goes first, so nothing that stopping might report can call setState() on a
        // disposed state.
        m_controller->removeStatusListener(m_statusListener);
        m_controller->stop();
    }

private:
    // Rounds up, so a last row that is only partly filled counts: 7 proxies in 3 columns give (7 +
    // 2) / 3 = 3 rows, and none give 0. At least one column is assumed, which keeps the division
    // valid.
    [[nodiscard]] int rowCount() const
    {
        const GroupBody::Options& options = component().options();
        const std::size_t columns = std::size_t(std::max(1, options.columns));
        return int((options.groups[options.group].size() + columns - 1) / columns);
    }

    [[nodiscard]] ComponentPtr row(int index) const
    {
        const GroupBody::Options& options = component().options();
        return std::make_shared<GroupRow>(component().container(),
                                          GroupRow::Options{.groups = options.groups,
                                                            .group = options.group,
                                                            .row = std::size_t(index),
                                                            .columns = options.columns,
                                                            .cardType = options.cardType},
                                          toolkit::Key::value(std::to_string(index)));
    }

    // The builder reads the options when a row is asked for, not when the list is made. It
    // captures this, so the list must not be used beyond the state's life.
    [[nodiscard]] ComponentPtr rows() const
    {
        const GroupBody::Options& options = component().options();
        return std::make_shared<toolkit::SliverPadding>(
            toolkit::EdgeInsets{0, 0, 0, kRowsTail},
            std::make_shared<toolkit::SliverFixedExtentList>(
                options.rowPitch,
                toolkit::SliverChildBuilderDelegate{
                    .builder = [this](toolkit::BuildContext&, int index) { return row(index); },
                    .childCount = rowCount(),
                    .findChildIndex = {}}));
    }

    // Only the rows a screen can hold and one more: the rest lie below the screen's bottom
    // until the group has unfolded.
    [[nodiscard]] ComponentPtr moving(toolkit::BuildContext& context)
    {
        const GroupBody::Options& options = component().options();
        const int count = rowCount();
        // The floor of 1 keeps a zero pitch from dividing the height by zero.
        const double pitch = std::max(1.0, options.rowPitch);
        // With 40 rows, a height of 800 and a pitch of 64, 800 / 64 is 12.5, so visible is 12 and
        // 13 rows are built. With 5 rows visible is 5, and the minimum below keeps built at 5
        // instead of 6.
        const double visible = std::floor(
            std::min(double(count), toolkit::MediaScope::sizeOf(context).height() / pitch));
        const int built = std::min(count, int(visible) + 1);
        std::vector<ComponentPtr> entries;
        entries.reserve(std::size_t(built) + 1);
        for (int index = 0; index < built; ++index)
            entries.push_back(std::make_shared<lumiq::UnfoldEntryTransition>(
                *m_curve, index, visible,
                toolkit::ConstrainedBox::sized(std::nullopt, options.rowPitch, row(index))));
        // The tail matches the bottom padding in rows(), so the height doesn't jump when the lazy
        // list takes over. If rows were left out, the real end isn't part of this box and the tail
        // would stand in the wrong place.
        if (built == count)
            entries.push_back(toolkit::ConstrainedBox::sized(std::nullopt, kRowsTail));
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        // The rows' own surface, so that they fade in over it rather than over the page.
        const double radius = 24 * lumiq::halfTextScaleOf(context);
        toolkit::ShapeDecoration surface;
        surface.color = toolkit::Color(
            lumiq::colorIn(lumiq::raisedSurfaceLevelOf(context), lumiq::colorSchemeOf(context)));
        surface.shape = std::make_shared<toolkit::RoundedSuperellipseBorder>(
            toolkit::BorderRadius{0, 0, radius, radius});
        return std::make_shared<toolkit::DecoratedBox>(
            std::move(surface),
            std::make_shared<toolkit::SizeTransition>(
                *m_curve, std::make_shared<toolkit::Flex>(column, std::move(entries)),
                toolkit::Axis::Vertical, -1.0));
    }

    std::unique_ptr<toolkit::AnimationController> m_controller;
    std::optional<lumiq::RestCurvedAnimation> m_curve;
    toolkit::ListenerId m_statusListener = 0;
    // The unfolded group's lazy rows, reused while nothing they show has changed.
    ComponentPtr m_rows;
};

} // namespace

std::unique_ptr<toolkit::State> GroupBody::createState() const
{
    return std::make_unique<GroupBodyState>();
}

} // namespace views::proxies
