#pragma once

#include "lumiq_ui/popup/popup_menu.h"
#include "lumiq_ui/popup/popup_menu_levels.h"
#include "lumiq_ui/popup/popup_menu_row.h"
#include "lumiq_ui/popup/popup_scope.h"

#include "reactive/timer_service.h"
#include "toolkit/animation/interval.h"
#include "toolkit/foundation/listenable.h"
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/state_lifetime.h"

#include <memory>
#include <optional>
#include <vector>

namespace toolkit {
class ModalRoute;
struct PopEntry;
} // namespace toolkit

namespace lumiq {

// How a row's submenu chevron turns: not at all, a quarter turn (the header of a covered card),
// or with the top card's unfold (its header).
enum class RowArrow { Still, Turned, FollowsUnfold };

// The state of a popup menu: its open levels and their motion (popup_menu.cpp), its rows and
// lists (popup_menu_rows.cpp) and the presses that drive them (popup_menu_presses.cpp).
class PopupMenuState final : public toolkit::StateLifetime<PopupMenu> {
public:
    PopupMenuState();
    ~PopupMenuState() override;

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

    // The height of a plain row at the context's text scale.
    [[nodiscard]] static double rowExtentOf(toolkit::BuildContext& context);
    // Cards stop at their ends. One instance, so that a rebuild keeps the scroll position.
    [[nodiscard]] static const toolkit::ScrollPhysics::Ptr& scrollPhysics();

protected:
    void initState() override;
    void didChangeDependencies() override;
    void dispose() override;

private:
    // Levels and motion.
    [[nodiscard]] std::vector<MenuLevel> levels() const;
    [[nodiscard]] toolkit::ComponentPtr buildCard(toolkit::BuildContext& context,
                                                  const MenuLevel& level, int index, int depth,
                                                  double originY, std::optional<int> openIndex);
    [[nodiscard]] double maxCardHeight(toolkit::BuildContext& context,
                                       const MenuLevel& level) const;
    void unfoldTo(toolkit::BuildContext& rowContext, int index);
    void pop();
    void toggleTop();
    void springUnfold(const toolkit::SpringDescription& spring, double target,
                      std::function<void()> whenComplete);
    void watchPlatter(toolkit::ValueNotifier<bool>* platter);
    void guardPops();

    // Rows and lists.
    [[nodiscard]] toolkit::ComponentPtr buildRows(toolkit::BuildContext& context,
                                                  const MenuLevel& level, bool isTop,
                                                  std::optional<int> openIndex);
    [[nodiscard]] toolkit::ComponentPtr itemRow(const PopupMenuItemPtr& item, int index,
                                                bool isTop);
    [[nodiscard]] toolkit::ComponentPtr buildRow(toolkit::BuildContext& context, int index,
                                                 const PopupMenuItemPtr& item,
                                                 std::function<void()> action, bool pressed,
                                                 RowArrow arrow, bool opensOnHold);
    [[nodiscard]] bool useList(const MenuLevel& level) const;
    [[nodiscard]] toolkit::ComponentPtr buildList(toolkit::BuildContext& context,
                                                  const MenuLevel& level);
    [[nodiscard]] double listWidth(toolkit::BuildContext& context,
                                   const PopupMenuItems& items) const;
    [[nodiscard]] bool effectiveChecked(const PopupMenuItemPtr& item) const;
    void revealChecked();

    // Presses.
    [[nodiscard]] const MenuRow* rowAt(QPointF globalPosition) const;
    void setPressedRow(const MenuRow* row);
    bool startPress(QPointF globalPosition);
    void slidePress(QPointF globalPosition);
    void endPress(QPointF globalPosition);
    void cancelPress();
    void slideCarried(QPointF globalPosition);
    void releaseCarried(QPointF globalPosition);
    void cancelCarried();
    [[nodiscard]] std::optional<QRectF> topCardIn(const toolkit::RenderBox& box) const;
    void haptic();

    std::unique_ptr<toolkit::AnimationController> m_unfold;
    toolkit::Interval m_itemsSpan;
    std::unique_ptr<toolkit::CurvedAnimation> m_items;
    toolkit::ValueNotifier<bool>* m_platter = nullptr;
    // What the card wrappers rebuild on: the unfold, and the platter flag when there is one.
    toolkit::ValueNotifier<int> m_motion{0};
    toolkit::ListenerId m_unfoldListener = 0;
    toolkit::ListenerId m_unfoldStatusListener = 0;
    toolkit::ListenerId m_platterListener = 0;
    std::function<void()> m_whenRunCompletes;
    CarriedPress* m_carried = nullptr;
    PopupSurface* m_surface = nullptr;
    RunPicked m_pick;
    std::vector<MenuStep> m_steps;
    bool m_folding = false;
    toolkit::GlobalKey m_menuKey;
    std::vector<toolkit::GlobalKey> m_cardKeys;
    toolkit::GlobalKey m_checkedKey;
    std::unique_ptr<toolkit::ScrollController> m_listController;
    std::optional<int> m_pressedRow;
    reactive::TimerHandle m_holdTimer;
    bool m_holdFired = false;
    bool m_carrying = false;
    PopupMenuFlips m_toggled;
    toolkit::ModalRoute* m_route = nullptr;
    std::shared_ptr<toolkit::PopEntry> m_popEntry;
};

} // namespace lumiq
