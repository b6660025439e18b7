/*
 * Lets a scroll view inside a sheet share its drags, wheel steps and flings with the SheetModel.
 * SheetScrollController creates a SheetScrollPosition, which makes a SheetContentDrag for each
 * drag. The drag sends each update to the sheet, to the content or partly to both; at the end it
 * stores a release velocity, which beginActivity passes to the model once the content's activity
 * has been replaced. Positions hold the model weakly and scroll plainly once it is gone.
 */
#include "lumiq_ui/sheet/sheet_scroll.h"

#include "lumiq_ui/sheet/sheet_model.h"

#include "toolkit/foundation/dynamic_type.h"
#include "toolkit/rendering/axis_direction.h"
#include "toolkit/widgets/scroll_activity.h"
#include "toolkit/widgets/scroll_drag_controller.h"
#include "toolkit/widgets/scroll_position.h"

#include <algorithm>
#include <typeinfo>

namespace lumiq {
namespace {

// Slack for rounding, used both for scroll offsets and for what is left of a drag delta.
constexpr double kEpsilon = 1e-10;

// The idle activity of a content whose sheet is settling: told apart from a plain idle one by
// its type, and deaf to the content's changing extents while the sheet moves.
class SettlingScrollActivity final : public toolkit::IdleScrollActivity {
public:
    using IdleScrollActivity::IdleScrollActivity;
    void applyNewDimensions() override {}
};

// Declared ahead because the two classes need each other: the position creates the drags, and a
// drag keeps a reference to its position.
class SheetScrollPosition;

// Shares a drag on the content with the sheet.
class SheetContentDrag final : public toolkit::ScrollDragController {
public:
    SheetContentDrag(SheetScrollPosition& position, toolkit::DragStartDetails start,
                     std::function<void()> onDragCanceled, bool startedAtEdge);

    // The release the sheet gets once the content's drag has ended.
    [[nodiscard]] double sheetReleaseVelocity() const { return m_release; }

protected:
    [[nodiscard]] toolkit::DragUpdateDetails
    adjustUpdate(const toolkit::DragUpdateDetails& details) const override;
    [[nodiscard]] toolkit::DragEndDetails
    adjustEnd(const toolkit::DragEndDetails& details) const override;

private:
    SheetScrollPosition& m_position;
    // Fixed when the drag starts. A drag that began in the middle of the content and pulls it back
    // to its edge does not go on to pull the sheet down.
    bool m_startedAtEdge;
    // The sheet takes the drag now. Drag controllers rewrite their details in const hooks;
    // the hand-over is the state those hooks carry.
    mutable bool m_sheetDragging = false;
    // Written by adjustEnd and read by beginActivity. It stays 0 if the drag is replaced without
    // an end, so the sheet is still released, at zero velocity.
    mutable double m_release = 0.0;
};

class SheetScrollPosition final : public toolkit::ScrollPosition {
public:
    SheetScrollPosition(toolkit::ScrollContext& context, toolkit::ScrollPhysics::Ptr physics,
                        double initialPixels, std::weak_ptr<SheetModel> model)
        : ScrollPosition(context, std::move(physics), initialPixels), m_model(std::move(model))
    {
        // The callback captures this, so the destructor has to remove it while the model lives. If
        // the model is already gone here, the lock in the destructor fails too and the unset id is
        // never used.
        if (auto sheet = m_model.lock())
            m_settlingListener = sheet->settling().addListener([this] { followSettling(); });
    }
    ~SheetScrollPosition() override
    {
        if (auto sheet = m_model.lock())
            sheet->settling().removeListener(m_settlingListener);
    }

    [[nodiscard]] std::shared_ptr<SheetModel> model() const { return m_model.lock(); }
    // While set, wheel steps at the content's edge and drag updates are not diverted to the sheet.
    bool scrollbarDragging = false;

    [[nodiscard]] bool isReversedAxis() const { return toolkit::isReversed(axisDirection()); }
    [[nodiscard]] bool isScrolledAway() const
    {
        // Before the first layout there are no extents to compare, and the content counts as being
        // at its edge. With a range of 0 to 500, a normal list is at the edge at 0 and scrolled
        // away at 12; a reversed one is at the edge at 500 and scrolled away at 488.
        if (!hasContentDimensions())
            return false;
        return isReversedAxis() ? pixels() < maxScrollExtent() - kEpsilon
                                : pixels() > minScrollExtent() + kEpsilon;
    }

    void beginActivity(std::unique_ptr<toolkit::ScrollActivity> activity) override
    {
        const auto sheet = model();
        if (sheet && sheet->settling().value() &&
            toolkit::hasDynamicType<toolkit::IdleScrollActivity>(*activity))
            activity = std::make_unique<SettlingScrollActivity>(*this);
        // A drag shared with the sheet hands the sheet its release once the content's own
        // drag is over.
        std::optional<double> release;
        // Has to be read before the base call, which replaces the current activity. The release
        // follows that call so that, if it starts a settle, followSettling finds the new idle
        // activity in place and can swap it.
        if (const auto* drag = dynamic_cast<const toolkit::DragScrollActivity*>(this->activity()))
            if (const auto* shared = dynamic_cast<const SheetContentDrag*>(&drag->controller()))
                release = shared->sheetReleaseVelocity();
        ScrollPosition::beginActivity(std::move(activity));
        if (release && sheet)
            sheet->release(*release);
    }

    void pointerScroll(double delta) override
    {
        const auto sheet = model();
        if (!sheet) {
            ScrollPosition::pointerScroll(delta);
            return;
        }
        // Wheel steps are swallowed while the sheet settles below its expanded state, moving
        // neither sheet nor content.
        if (std::holds_alternative<SheetSettling>(sheet->activity()) && !sheet->isExpanded())
            return;
        const double along = isReversedAxis() ? -delta : delta;
        // With the content at its edge, a step of -40 always goes to the sheet, while +40 goes
        // there only until the sheet is expanded and scrolls the content after that.
        if (!scrollbarDragging && !isScrolledAway() && (along < 0 || !sheet->isExpanded())) {
            sheet->stepBy(along);
            return;
        }
        ScrollPosition::pointerScroll(delta);
    }

    bool applyViewportDimension(double viewportExtent) override
    {
        // Taken before the base call stores the new extent. Growth adds up until
        // applyContentDimensions consumes it.
        if (hasContentDimensions())
            m_viewportGrowth += viewportExtent - viewportDimension();
        return ScrollPosition::applyViewportDimension(viewportExtent);
    }

    bool applyContentDimensions(double minScrollExtent, double maxScrollExtent) override
    {
        // A reversed list keeps its content in place on screen while the sheet grows or
        // shrinks it.
        const double growth = std::exchange(m_viewportGrowth, 0.0);
        if (isReversedAxis() && growth != 0.0) {
            // At 200 pixels, a growth of 50 gives a target of 150, held within the new range. The
            // growth was reset above, so a repeated call does not apply it twice.
            const double target = std::clamp(pixels() - growth, minScrollExtent, maxScrollExtent);
            if (target != pixels()) {
                correctPixels(target);
                return false;
            }
        }
        return ScrollPosition::applyContentDimensions(minScrollExtent, maxScrollExtent);
    }

protected:
    std::unique_ptr<toolkit::ScrollDragController>
    createDragController(const toolkit::DragStartDetails& details,
                         std::function<void()> onDragCanceled) override
    {
        return std::make_unique<SheetContentDrag>(*this, details, std::move(onDragCanceled),
                                                  !isScrolledAway());
    }

private:
    void followSettling()
    {
        const auto sheet = model();
        if (!sheet)
            return;
        const toolkit::ScrollActivity& current = *activity();
        // Exact types are compared because SettlingScrollActivity is itself an idle activity.
        // Drags and other running activities match neither branch and carry on.
        if (sheet->settling().value() && typeid(current) == typeid(toolkit::IdleScrollActivity))
            beginActivity(std::make_unique<SettlingScrollActivity>(*this));
        else if (!sheet->settling().value() && typeid(current) == typeid(SettlingScrollActivity))
            beginActivity(std::make_unique<toolkit::IdleScrollActivity>(*this));
    }

    std::weak_ptr<SheetModel> m_model;
    toolkit::ListenerId m_settlingListener = 0;
    double m_viewportGrowth = 0.0;
};

SheetContentDrag::SheetContentDrag(SheetScrollPosition& position, toolkit::DragStartDetails start,
                                   std::function<void()> onDragCanceled, bool startedAtEdge)
    : ScrollDragController(position, std::move(start), std::move(onDragCanceled)),
      m_position(position), m_startedAtEdge(startedAtEdge)
{}

toolkit::DragUpdateDetails
SheetContentDrag::adjustUpdate(const toolkit::DragUpdateDetails& details) const
{
    const auto sheet = m_position.model();
    const double d = details.primaryDelta.value_or(0.0);
    const auto withDelta = [&details](double delta) {
        // The delta is rewritten as purely vertical, which drops any sideways part.
        toolkit::DragUpdateDetails rewritten = details;
        rewritten.primaryDelta = delta;
        rewritten.delta = QPointF(0.0, delta);
        return rewritten;
    };
    if (sheet && d != 0.0 && !m_position.scrollbarDragging) {
        // Positive when the finger moves up.
        const double up = -d;
        if (up > 0 && (m_sheetDragging || (!m_position.isScrolledAway() && !sheet->isExpanded()))) {
            m_sheetDragging = true;
            // If the finger moves up 30 and the sheet takes 20, the content gets the remaining 10
            // as a delta of -10 and the sheet lets go of the drag.
            const double consumed = sheet->dragBy(up);
            if (up - consumed <= kEpsilon)
                return withDelta(0.0);
            // The sheet is as high as it goes: the rest scrolls the content.
            m_sheetDragging = false;
            return withDelta(-(up - consumed));
        }
        // On an expanded sheet, a drag from the edge that scrolls the content by 40 first scrolls
        // it back when reversed; only at the edge does the sheet start to follow. The content gets
        // nothing of a downward pull the sheet has taken.
        if (up < 0 && (m_sheetDragging || (m_startedAtEdge && !m_position.isScrolledAway()))) {
            m_sheetDragging = true;
            sheet->dragBy(up);
            return withDelta(0.0);
        }
    }
    // The floating sheet is drawn scaled: the content follows the finger under that scale.
    if (sheet && details.primaryDelta) {
        const double rescaled = sheet->rescaleDrag(*details.primaryDelta);
        // An unscaled delta falls through, so the original details stay untouched.
        if (rescaled != *details.primaryDelta)
            return withDelta(rescaled);
    }
    return details;
}

toolkit::DragEndDetails SheetContentDrag::adjustEnd(const toolkit::DragEndDetails& details) const
{
    // Finger velocity is positive downward and the model's is positive upward, so a downward fling
    // at 900 becomes a release at -900. The velocity left to the content is zero, or both would
    // fling.
    if (m_sheetDragging) {
        // The sheet takes the fling; the content stops where it is.
        m_release = -details.primaryVelocity.value_or(0.0);
        toolkit::DragEndDetails still = details;
        still.velocity = toolkit::Velocity{};
        still.primaryVelocity = 0.0;
        return still;
    }
    // Settles the sheet to its nearest detent if an earlier part of this drag moved it.
    m_release = 0.0;
    const auto sheet = m_position.model();
    if (!sheet || !details.primaryVelocity)
        return details;
    const double rescaled = sheet->rescaleDrag(*details.primaryVelocity);
    toolkit::DragEndDetails scaled = details;
    scaled.velocity = toolkit::Velocity{QPointF(0.0, rescaled)};
    scaled.primaryVelocity = rescaled;
    return scaled;
}

} // namespace

toolkit::ValueNotifier<bool>* SheetScrollController::sheetExpanded() const
{
    // The returned pointer does not keep the model alive, so it is valid only as long as someone
    // else owns the sheet.
    const auto sheet = m_model.lock();
    return sheet ? &sheet->expanded() : nullptr;
}

std::unique_ptr<toolkit::ScrollPosition>
SheetScrollController::createScrollPosition(toolkit::ScrollContext& context,
                                            toolkit::ScrollPhysics::Ptr physics,
                                            const toolkit::ScrollPosition* old)
{
    // A replaced position hands over its offset, so the content does not jump back to the initial
    // one.
    const double initial = old && old->hasPixels() ? old->pixels() : initialScrollOffset();
    return std::make_unique<SheetScrollPosition>(context, std::move(physics), initial, m_model);
}

void setScrollbarDragging(toolkit::ScrollPosition& position, bool dragging)
{
    // Positions of other types are ignored, so this can be called for a scroll view outside a
    // sheet.
    if (auto* sheet = dynamic_cast<SheetScrollPosition*>(&position))
        sheet->scrollbarDragging = dragging;
}

} // namespace lumiq
