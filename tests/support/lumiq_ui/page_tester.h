#pragma once

#include "tests/support/app/shown_texts.h"

#include "lumiq_ui/theme/theme_data.h"
#include "reactive/timer_service.h"
#include "toolkit/foundation/toolkit_defaults.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/global_key.h"

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>

namespace test_support {

// Wraps what a page tester mounts from outside: where a test adds the scopes of its application
// (localisations, state) that the kit's app and every page below see.
using MountAround = std::function<toolkit::ComponentPtr(toolkit::ComponentPtr content)>;

struct PageTesterOptions {
    MountAround around = {};
    // A clock beside the view's (a container's timers) that moves with it, millisecond by
    // millisecond, while the view settles.
    reactive::VirtualTimerService* clock = nullptr;
};

// Whether a tap settles the view after it, or only runs the frames of a tap's press: a tap
// made while something animates without end (a running task's spinner) cannot settle.
enum class AfterTap { Settle, Frame };

// How one page is mounted in the kit's app.
struct MountOptions {
    // The window the view scope reports; none is the view's own size.
    std::optional<QSizeF> window = std::nullopt;
    // Whether the narrow layout is in force; none takes a window 600 wide or less as narrow.
    std::optional<bool> narrow = std::nullopt;
    toolkit::GlobalKey navigatorKey = {};
    // None is the kit's test theme.
    std::shared_ptr<const lumiq::ThemeData> theme = nullptr;
};

// Drives a page in a headless view the way a user meets it: mounted as the home of the kit's
// app under a view scope, settled on the virtual clock, tapped and scrolled at the texts it
// shows. Nothing waits for real time: settling moves the clocks to the next due timer until
// no frame is left to run, and the event loop is only drained of what has already arrived
// (or is under way on a worker, see drainIdle).
class PageTester final {
public:
    // Enough frames for any transition of the kit several times over; an animation that runs
    // longer never ends.
    static constexpr int kMaxFrames = 600;

    explicit PageTester(toolkit::HeadlessView& view, PageTesterOptions options = {});
    // Takes down what is mounted, so its pages close while the test's state still lives.
    ~PageTester();
    PageTester(const PageTester&) = delete;
    PageTester& operator=(const PageTester&) = delete;

    // Shows `page` as the home of a fresh kit app and settles. The app keeps the home it was
    // first given, so whatever an earlier mount showed is taken down first.
    void mount(toolkit::ComponentPtr page, MountOptions options = {},
               std::source_location where = std::source_location::current());
    // Replaces the content with an empty box and settles.
    void unmount(std::source_location where = std::source_location::current());

    // Runs what is due until the view is idle: the events that have arrived and the microtasks
    // are drained, then the clocks move to the next due timer, as long as a frame is
    // scheduled. A view still busy after `maxFrames` frames fails the test, naming what is
    // pending, at the caller's line. A timer that asks for no frame (a debounce, a poll, a
    // flag's minimum time) is left pending: a test that needs it to fire moves the clock
    // itself. Returns the frames run.
    int pumpAndSettle(int maxFrames = kMaxFrames,
                      std::source_location where = std::source_location::current());

    // Moves the clocks on by `time`, running the frames that fall due and draining what arrives
    // on the way, whether or not the view comes to rest: the way on while something animates
    // without end (a running task's spinner), which never settles, and the way through a timer
    // that asks for no frame (a debounce, a busy flag's least time), which settling leaves.
    void pump(std::chrono::milliseconds time = toolkit::defaults::kFrameInterval);

    // The last-painted text that reads `text` inside the view.
    [[nodiscard]] std::optional<ShownText> find(const QString& text) const;
    [[nodiscard]] bool shows(const QString& text) const { return find(text).has_value(); }
    // Taps the centre of the text and settles (or runs a frame interval); a text not shown
    // fails the test.
    bool tapText(const QString& text, AfterTap after = AfterTap::Settle,
                 std::source_location where = std::source_location::current());
    // Turns the wheel over the view's centre until the text lies inside the view, clear of
    // `keepClear` at its edges (the bars over a scrolled body). A text that no turn brings
    // there fails the test.
    bool scrollTo(const QString& text, QMarginsF keepClear = {},
                  std::source_location where = std::source_location::current());

    [[nodiscard]] QRectF area() const;
    [[nodiscard]] toolkit::HeadlessView& view() const { return m_view; }

private:
    void drain();
    void step(std::chrono::milliseconds by);
    [[nodiscard]] QString pending() const;

    toolkit::HeadlessView& m_view;
    PageTesterOptions m_options;
    bool m_mounted = false;
};

} // namespace test_support
