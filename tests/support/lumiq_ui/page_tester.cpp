/*
 * Mounts one page at a time in a headless view and drives it on virtual time. Mounting,
 * unmounting, scrolling and an ordinary tap go through pumpAndSettle, which alternates draining
 * with one-millisecond steps until the scheduler holds no frame. Targets are looked up by their
 * painted text, so the view must have painted before a lookup can succeed. Failures are reported
 * at the line handed down in `where`, which points into the calling test.
 */
#include "tests/support/lumiq_ui/page_tester.h"

#include "tests/support/drain_idle.h"
#include "tests/support/lumiq_ui/kit_scene.h"

#include "lumiq_ui/app/app.h"
#include "lumiq_ui/kit/view_scope.h"
#include "toolkit/foundation/toolkit_defaults.h"
#include "toolkit/widgets/layout_components.h"

#include <gtest/gtest.h>

namespace test_support {

namespace {

using std::chrono::milliseconds;

// A wheel notch, as a mouse turns it.
constexpr int kNotch = 120;
constexpr int kMaxScrollTurns = 60;

} // namespace

PageTester::PageTester(toolkit::HeadlessView& view, PageTesterOptions options)
    : m_view(view), m_options(std::move(options))
{}

PageTester::~PageTester()
{
    // The defaulted `where` is taken at this call, so a view that does not settle during teardown
    // is reported here and not at a line of the test.
    if (m_mounted)
        unmount();
}

void PageTester::mount(toolkit::ComponentPtr page, MountOptions options, std::source_location where)
{
    if (m_mounted)
        unmount(where);
    // This changes only what the scope reports: the view keeps its size, and area() goes on
    // measuring the view. A window 500 wide gives the narrow layout unless `narrow` says
    // otherwise; one 601 wide does not.
    const QSizeF window = options.window.value_or(m_view.root().mediaFacts().size);
    toolkit::ComponentPtr content = std::make_shared<lumiq::ViewScope>(
        window, options.narrow.value_or(window.width() <= 600), QSizeF(),
        std::make_shared<lumiq::LumiqApp>(lumiq::LumiqAppOptions{
            .navigatorKey = options.navigatorKey,
            .home = std::move(page),
            .theme = options.theme ? options.theme : lumiq::testing::kitTheme()}));
    if (m_options.around)
        content = m_options.around(std::move(content));
    m_view.setContent(std::move(content));
    // Set before settling, so that a page that never comes to rest is still taken down by the next
    // mount or the destructor.
    m_mounted = true;
    pumpAndSettle(kMaxFrames, where);
}

void PageTester::unmount(std::source_location where)
{
    m_view.setContent(toolkit::ConstrainedBox::sized(0, 0));
    m_mounted = false;
    pumpAndSettle(kMaxFrames, where);
}

int PageTester::pumpAndSettle(int maxFrames, std::source_location where)
{
    const int start = m_view.scheduler().frameCount();
    for (;;) {
        // Draining comes before the check because an arrived event or a microtask may itself ask
        // for a frame.
        drain();
        if (!m_view.scheduler().hasScheduledFrame())
            return m_view.scheduler().frameCount() - start;
        // The limit counts frames run, not milliseconds stepped, so waiting for a frame to fall
        // due uses none of it.
        if (m_view.scheduler().frameCount() - start >= maxFrames) {
            ADD_FAILURE_AT(where.file_name(), int(where.line()))
                << "the view did not settle in " << maxFrames
                << " frames: " << pending().toStdString();
            return maxFrames;
        }
        // Timers fall due on whole milliseconds: moving one at a time reaches the next due
        // one without passing it, whichever clock it is on.
        step(milliseconds(1));
    }
}

void PageTester::pump(milliseconds time)
{
    for (milliseconds moved{0}; moved < time; ++moved) {
        drain();
        step(milliseconds(1));
    }
    // Picks up what the last step set off; with a `time` of zero this is all that runs.
    drain();
}

void PageTester::drain()
{
    if (m_options.clock)
        drainIdle({&m_view.timers(), m_options.clock});
    else
        drainIdle({&m_view.timers()});
}

void PageTester::step(milliseconds by)
{
    if (m_options.clock)
        m_options.clock->advance(by);
    m_view.advance(by);
}

QString PageTester::pending() const
{
    const toolkit::FrameScheduler& scheduler = m_view.scheduler();
    return QStringLiteral("a frame is still scheduled, %1 of %2 started tickers ticking, "
                          "%3 timers pending")
        .arg(scheduler.transientCallbackCount())
        .arg(scheduler.activeTickerCount())
        .arg(m_view.timers().pendingCount());
}

std::optional<ShownText> PageTester::find(const QString& text) const
{
    return findShownText(m_view, text, area());
}

bool PageTester::tapText(const QString& text, AfterTap after, std::source_location where)
{
    const std::optional<ShownText> found = find(text);
    if (!found) {
        ADD_FAILURE_AT(where.file_name(), int(where.line()))
            << "no \"" << text.toStdString() << "\" is shown";
        return false;
    }
    m_view.tap(found->bounds.center());
    if (after == AfterTap::Settle)
        pumpAndSettle(kMaxFrames, where);
    else
        pump();
    return true;
}

bool PageTester::scrollTo(const QString& text, QMarginsF keepClear, std::source_location where)
{
    const QRectF clear = area().marginsRemoved(keepClear);
    for (int turn = 0; turn < kMaxScrollTurns; ++turn) {
        // The search area reaches a million units to each side of the origin, so a text laid out
        // but scrolled out of the view is found too, and its position tells which way to turn.
        const std::optional<ShownText> found =
            findShownText(m_view, text, QRectF(QPointF(-1e6, -1e6), QSizeF(2e6, 2e6)));
        if (found && clear.contains(found->bounds))
            return true;
        // A text not yet laid out lies further on, below.
        const bool above = found && found->bounds.top() < clear.top();
        m_view.wheel(clear.center(), QPoint(0, above ? kNotch : -kNotch));
        // The turn must have played out before the next lookup, or the bounds would be those of a
        // list still moving.
        pumpAndSettle(kMaxFrames, where);
    }
    ADD_FAILURE_AT(where.file_name(), int(where.line()))
        << "no turn of the wheel brings \"" << text.toStdString() << "\" into view";
    return false;
}

QRectF PageTester::area() const
{
    return QRectF(QPointF(), m_view.root().mediaFacts().size);
}

} // namespace test_support
