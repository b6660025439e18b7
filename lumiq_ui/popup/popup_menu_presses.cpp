/*
 * Turns pointer positions into presses on menu rows: a press starts, slides from row to row, and
 * either fires by being held or runs the row's action on release. rowAt finds the row by hit
 * testing the menu, and setPressedRow records it and restarts the hold. The steps share
 * m_pressedRow, m_holdTimer and m_holdFired, which endPress and cancelPress clear. The carried
 * calls wrap the same steps and also drive the enclosing ElasticPress.
 */
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/popup/popup_menu_card.h"
#include "lumiq_ui/popup/popup_menu_state.h"
#include "lumiq_ui/press/press_transform_box.h"

#include "toolkit/gestures/gesture_binding.h"
#include "toolkit/rendering/hit_test_result.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/view_scope.h"

namespace lumiq {

namespace {

constexpr std::chrono::milliseconds kHoldToOpen{400};

} // namespace

const MenuRow* PopupMenuState::rowAt(QPointF globalPosition) const
{
    toolkit::RenderBox* box = m_menuKey.currentRenderBox();
    if (!box || !box->hasSize() || box->size().width() <= 0 || box->size().height() <= 0)
        return nullptr;
    // A point over the drawn menu, which the elastic press may have pulled, finds the row drawn
    // under it.
    const QRectF visual = visualRectOf(*box);
    bool invertible = false;
    const QTransform toLocal = box->transformTo(nullptr).inverted(&invertible);
    if (!invertible || visual.isEmpty())
        return nullptr;
    const QPointF local = toLocal.map(globalPosition);
    // Scales the point from the drawn rectangle back to the laid-out box: for a box 200 wide drawn
    // from -10 to 210, a local x of 210 becomes 220 * 200 / 220 = 200, the box's edge.
    const QPointF remapped((local.x() - visual.left()) * box->size().width() / visual.width(),
                           (local.y() - visual.top()) * box->size().height() / visual.height());
    toolkit::HitTestResult result;
    box->hitTest(result, remapped);
    for (const toolkit::HitTestEntry& entry : result.path()) {
        if (const auto* tag = dynamic_cast<const RenderMenuRowTag*>(entry.target))
            return &tag->row();
    }
    return nullptr;
}

void PopupMenuState::haptic()
{
    toolkit::ViewScope::of(context()).gestures->haptics().perform(
        toolkit::HapticKind::SelectionClick);
}

void PopupMenuState::setPressedRow(const MenuRow* row)
{
    // Each change of row drops the pending hold, so the new row has to be held for the full time.
    m_holdTimer.cancel();
    m_holdFired = false;
    std::function<void()> action = row ? row->action : std::function<void()>();
    // A disabled row has no action and is recorded like no row at all, so it gets no highlight and
    // no hold.
    const std::optional<int> index = action ? std::optional<int>(row->index) : std::nullopt;
    setState([&] { m_pressedRow = index; });
    if (!action || !row->opensOnHold)
        return;
    // The timer keeps its own copy of the action, because a rebuild may replace the row's MenuRow
    // before the hold ends.
    m_holdTimer = scheduler().timers().schedule(
        kHoldToOpen, [this, alive = alive(), index, action = std::move(action)] {
            if (!alive.isAlive() || !isMounted() || m_pressedRow != index)
                return;
            action();
            haptic();
            setState([this] {
                // Index -1 moves the highlight to a submenu card's header row. m_holdFired makes
                // endPress skip its action, so that letting go does not also choose whatever row
                // now lies under the pointer; sliding to another row clears it.
                m_pressedRow = -1;
                m_holdFired = true;
            });
        });
}

bool PopupMenuState::startPress(QPointF globalPosition)
{
    const MenuRow* row = rowAt(globalPosition);
    if (!row)
        return false;
    setPressedRow(row);
    return true;
}

void PopupMenuState::slidePress(QPointF globalPosition)
{
    const MenuRow* row = rowAt(globalPosition);
    const std::optional<int> target =
        row && row->action ? std::optional<int>(row->index) : std::nullopt;
    // Without this return, each small move within a row would restart the hold timer, and a moving
    // finger could never hold a row open.
    if (target == m_pressedRow)
        return;
    if (target)
        haptic();
    setPressedRow(row);
}

void PopupMenuState::endPress(QPointF globalPosition)
{
    std::function<void()> action;
    if (!m_holdFired) {
        if (const MenuRow* row = rowAt(globalPosition))
            action = row->action;
    }
    // Clears the press after reading m_holdFired and before running the action, so the action
    // starts with no row highlighted.
    cancelPress();
    if (action)
        action();
}

void PopupMenuState::cancelPress()
{
    m_holdTimer.cancel();
    m_holdFired = false;
    if (isMounted() && m_pressedRow)
        setState([this] { m_pressedRow.reset(); });
}

void PopupMenuState::slideCarried(QPointF globalPosition)
{
    ElasticPressState* press = nullptr;
    if (toolkit::BuildContext* menu = m_menuKey.currentContext())
        press = ElasticPress::maybeStateOf(*menu);
    // The elastic press starts on the first slide that finds no platter showing; until then just
    // the row highlight follows the pointer.
    if (!m_carrying && !(m_platter && m_platter->value())) {
        m_carrying = true;
        if (press)
            press->pressAt(globalPosition);
    }
    if (m_carrying && press)
        press->trackTo(globalPosition);
    slidePress(globalPosition);
}

void PopupMenuState::releaseCarried(QPointF globalPosition)
{
    m_carrying = false;
    if (toolkit::BuildContext* menu = m_menuKey.currentContext()) {
        if (ElasticPressState* press = ElasticPress::maybeStateOf(*menu))
            press->release();
    }
    endPress(globalPosition);
}

void PopupMenuState::cancelCarried()
{
    m_carrying = false;
    if (toolkit::BuildContext* menu = m_menuKey.currentContext()) {
        if (ElasticPressState* press = ElasticPress::maybeStateOf(*menu))
            press->release();
    }
    cancelPress();
}

std::optional<QRectF> PopupMenuState::topCardIn(const toolkit::RenderBox& box) const
{
    const std::size_t top = levels().size() - 1;
    // With the root alone there is no submenu card to report, and a level may not have its card
    // key yet.
    if (top == 0 || m_cardKeys.size() <= top)
        return std::nullopt;
    const auto* card = dynamic_cast<const RenderPopupMenuCard*>(m_cardKeys[top].currentRenderBox());
    if (!card || !card->isAttached() || !card->hasSize())
        return std::nullopt;
    // Maps the visible part, so a card that is still unfolding reports the rectangle it shows at
    // that moment, not its full size.
    return card->transformTo(&box).mapRect(card->clipRect());
}

} // namespace lumiq
