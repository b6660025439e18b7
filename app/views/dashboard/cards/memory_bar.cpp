/*
 * Draws a bar divided among byte counts and glides it from one reading to the next. The counts
 * become rounded percentages and leading gaps, which the state holds as a starting and a target
 * layout; the painter blends the two by the controller's value at the moment it paints. When the
 * parts change, the blend reached so far becomes the new start before the target is replaced and
 * the motion restarted, and that order matters. Shares, gaps and colours are matched by index, so
 * a part with no bytes still keeps its slot.
 */
#include "app/views/dashboard/cards/memory_bar.h"

#include "app/views/dashboard/dashboard_style.h"

#include "lumiq_ui/motion/motion_duration.h"

#include "toolkit/animation/curves.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/ticker_mode.h"

#include <QPainterPath>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>

namespace views::dashboard {
namespace {

using namespace std::chrono_literals;

constexpr double kGap = 2;

// Where the bar's segments and gaps stand: shares in percent, gaps in pixels.
struct BarLayout {
    std::vector<double> shares;
    std::vector<double> gaps;
};

// A gap belongs in front of its segment and goes only to a part above 0 that has another such part
// somewhere before it, so no gap leads the bar or doubles around an empty part. Bytes of 30, 0 and
// 70 give shares 30, 0, 70 and gaps 0, 0, 2.
BarLayout targetLayoutOf(const std::vector<MemoryBarPart>& parts)
{
    BarLayout layout{MemoryBar::sharesOf(parts), {}};
    bool earlierShown = false;
    for (const MemoryBarPart& part : parts) {
        const bool shown = part.bytes > 0;
        layout.gaps.push_back(shown && earlierShown ? kGap : 0);
        earlierShown = earlierShown || shown;
    }
    return layout;
}

// Begins with the target, so an index the old layout lacks takes its final share and gap at once,
// and one the target lacks is dropped. A share going from 40 to 60 stands at 50 when t is 0.5.
BarLayout between(const BarLayout& from, const BarLayout& to, double t)
{
    BarLayout at = to;
    for (std::size_t index = 0; index < to.shares.size() && index < from.shares.size(); ++index) {
        at.shares[index] = from.shares[index] + (to.shares[index] - from.shares[index]) * t;
        at.gaps[index] = from.gaps[index] + (to.gaps[index] - from.gaps[index]) * t;
    }
    return at;
}

class MemoryBarPainter final : public toolkit::CustomPainter {
public:
    MemoryBarPainter(toolkit::AnimationController& motion, BarLayout from, BarLayout to,
                     std::vector<toolkit::Color> colors, toolkit::Color inset)
        : CustomPainter(&motion), m_motion(motion), m_from(std::move(from)), m_to(std::move(to)),
          m_colors(std::move(colors)), m_inset(inset)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        const double radius = size.height() / 2;
        QPainterPath whole;
        whole.addRoundedRect(QRectF(QPointF(), size), radius, radius);
        const BarLayout at =
            between(m_from, m_to, toolkit::curves::easeInOut().transform(m_motion.value()));
        // Flex factors are whole hundredths of a percent, as the segments' flex would be.
        std::vector<double> flex;
        for (double share : at.shares)
            flex.push_back(std::round(share * 100));
        const double flexSum = std::accumulate(flex.begin(), flex.end(), 0.0);
        // This return also keeps the division by flexSum below from meeting a zero divisor.
        if (flexSum <= 0) {
            canvas.fillPath(whole, m_inset);
            return;
        }
        const double gaps = std::accumulate(at.gaps.begin(), at.gaps.end(), 0.0);
        // Gaps come off the width before the rest is shared out. At 102 px with gaps 0, 0, 2 and
        // flex 3000, 0, 7000, room is 100 and the segments cover 0 to 30 and 32 to 102. A bar
        // narrower than its gaps gets room 0 instead of a negative width.
        const double room = std::max(0.0, size.width() - gaps);
        canvas.save();
        // The segments are plain rectangles; this clip alone rounds the ends of the bar, and the
        // restore below lifts it again.
        canvas.clipPath(whole);
        double x = 0;
        for (std::size_t index = 0; index < flex.size(); ++index) {
            x += at.gaps[index];
            const double width = room * flex[index] / flexSum;
            if (width > 0) {
                QPainterPath segment;
                segment.addRect(QRectF(x, 0, width, size.height()));
                canvas.fillPath(segment, m_colors[index]);
            }
            x += width;
        }
        canvas.restore();
    }
    [[nodiscard]] bool shouldRepaint(const CustomPainter& old) const override
    {
        const auto* before = dynamic_cast<const MemoryBarPainter*>(&old);
        return !before || before->m_from.shares != m_from.shares ||
               before->m_to.shares != m_to.shares || before->m_to.gaps != m_to.gaps ||
               before->m_colors != m_colors || before->m_inset != m_inset;
    }

private:
    toolkit::AnimationController& m_motion;
    BarLayout m_from;
    BarLayout m_to;
    std::vector<toolkit::Color> m_colors;
    toolkit::Color m_inset;
};

class MemoryBarState final : public toolkit::StateOf<MemoryBar> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        std::vector<toolkit::Color> colors;
        for (const MemoryBarPart& part : component().parts())
            colors.push_back(part.color);
        return toolkit::ConstrainedBox::sized(
            std::nullopt, MemoryBar::kHeight,
            std::make_shared<toolkit::CustomPaint>(std::make_shared<MemoryBarPainter>(
                *m_motion, m_from, m_to, std::move(colors), DashboardColors::of(context).inset)));
    }

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions motion;
        motion.duration = 300ms;
        // Standing at the end of the motion makes the first paint show the target without a glide.
        motion.value = 1;
        m_motion = toolkit::TickerMode::createAnimationController(context(), motion);
        m_to = targetLayoutOf(component().parts());
        m_from = m_to;
    }
    void didUpdateComponent(const toolkit::Component&) override
    {
        const BarLayout target = targetLayoutOf(component().parts());
        if (target.shares == m_to.shares && target.gaps == m_to.gaps)
            return;
        // From wherever the segments stand now, so that a reading during a glide goes on
        // smoothly.
        m_from = between(m_from, m_to, toolkit::curves::easeInOut().transform(m_motion->value()));
        // The blend above needs the old target and the old motion value, so both are replaced only
        // after it.
        m_to = target;
        m_motion->setDuration(lumiq::motionDurationOf(context(), 300ms));
        m_motion->forward(0);
    }
    void dispose() override { m_motion.reset(); }

private:
    std::unique_ptr<toolkit::AnimationController> m_motion;
    BarLayout m_from;
    BarLayout m_to;
};

} // namespace

std::vector<double> MemoryBar::sharesOf(const std::vector<MemoryBarPart>& parts)
{
    std::int64_t total = 0;
    for (const MemoryBarPart& part : parts)
        total += std::max<std::int64_t>(0, part.bytes);
    // Each share is rounded by itself, so the sum need not be 100: three equal parts give 33, 33
    // and 33. The painter divides by the actual sum, so the bar is still filled.
    std::vector<double> shares;
    for (const MemoryBarPart& part : parts)
        shares.push_back(
            total > 0
                ? std::round(100.0 * double(std::max<std::int64_t>(0, part.bytes)) / double(total))
                : 0.0);
    return shares;
}

std::unique_ptr<toolkit::State> MemoryBar::createState() const
{
    return std::make_unique<MemoryBarState>();
}

} // namespace views::dashboard
