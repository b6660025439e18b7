/*
 * Drives the native window through DesktopWindow: start-up placement, visibility, reading back the
 * geometry and the background effect. Almost every step is a coroutine that awaits one window call
 * before making the next, because later calls build on what earlier ones set. init prepares the
 * window and sets m_ready, which captureGeometry checks before it records a position. Show, hide
 * and toggle share one controller that is built on first use, and the chosen effect is remembered
 * in m_effect. The window is held by reference and must outlive the service.
 */
#include "app/plugins/window/window_service.h"

#include "app/common/common_print.h"
#include "app/common/system/url_scheme.h"
#include "app/plugins/window/desktop_window.h"

#include "reactive/run_in_background.h"
#include "reactive/spawn.h"

#include <cmath>

namespace plugins {
namespace {

// The finite check is needed beside the comparison: NaN fails "> 0" by itself, but positive
// infinity would pass it.
bool isUsableLength(double length)
{
    return std::isfinite(length) && length > 0;
}

// What the link-scheme registration writes, copied for the worker that writes it.
struct SchemeRegistration {
    common::UrlSchemeRegistration plan;
    std::string dataRoot;
    std::string configRoot;
};

// Links are a convenience: a desktop that refuses the handler entry (a read-only or full data
// folder) costs them, not the window.
QCoro::Task<void> registerSchemeInBackground(SchemeRegistration registration)
{
    // The registration came in by value and is moved on to the worker, so the work uses its own
    // strings and refers to nothing in the service.
    auto registering = reactive::runInBackground(
        [](SchemeRegistration given) {
            // Caught inside the worker, so that a standard exception ends as a warning in the log
            // instead of reaching the coroutine that awaits it.
            try {
                common::registerUrlScheme(given.plan, given.dataRoot, given.configRoot);
            } catch (const std::exception& error) {
                common::commonPrint().log(std::string("Links will not open the program: ") +
                                              error.what(),
                                          models::LogLevel::Warning);
            }
        },
        std::move(registration));
    co_await std::move(registering);
}

// Half opacity over the tint's colour.
constexpr std::uint32_t halfOpaque(std::uint32_t argb)
{
    // The alpha byte is replaced, not scaled: 0xFF112233 and 0x00112233 both become 0x80112233.
    return (argb & 0x00FF'FFFFu) | 0x8000'0000u;
}

} // namespace

WindowService::WindowService(DesktopWindow& window, Environment environment)
    : m_window(window), m_environment(std::move(environment))
{}

WindowService::~WindowService() = default;

QCoro::Task<void> WindowService::init(models::WindowProps props)
{
    // A first start writes the handler entries with a flush and forks the desktop's cache
    // tool: tens of milliseconds that the window does not wait for, since only links from
    // other programs need the entries.
    reactive::spawn(registerSchemeInBackground({{common::kAppUrlScheme, m_environment.executable},
                                                m_environment.dataRoot,
                                                m_environment.configRoot}),
                    "registerUrlScheme");
    auto ensure = m_window.ensureInitialized();
    co_await std::move(ensure);
    // Set before the geometry is applied: from here on captureGeometry takes the position and
    // scale as well as the size.
    m_ready = true;
    auto titleBar = m_window.setTitleBarStyle(TitleBarStyle::Hidden);
    co_await std::move(titleBar);
    // A geometry stored under another display or scale may not fit this one, and on a small
    // enough screen neither does the minimum.
    const auto restored = common::restoredWindowPosition(
        props,
        m_environment.displays ? m_environment.displays() : std::vector<common::DisplayArea>{},
        devicePixelRatio());
    const ScreenLayout screens = screenLayout();
    // A restored position is measured against the area that holds it, a first placement against
    // the display under the cursor. The size, the minimum and the final position below all use
    // this same area.
    const QRectF area = restored ? visibleAreaHolding(screens, *restored)
                                 : visibleArea(displayUnderCursor(screens));
    const QSizeF size = common::fittedWindowSize(common::initialWindowSize(props),
                                                 common::kMinimumWindowSize, area.size());
    // Size first, position last: keptInArea needs the fitted size, and centre() reads the size
    // back from the window, so moving this call after them would place the window by an outdated
    // size.
    auto bounds = m_window.setBounds(std::nullopt, std::nullopt, size.width(), size.height());
    co_await std::move(bounds);
    // The minimum is itself fitted to the area, since a minimum larger than the screen would undo
    // the size set above.
    auto minimum = m_window.setMinimumSize(common::fittedWindowSize(
        common::kMinimumWindowSize, common::kMinimumWindowSize, area.size()));
    co_await std::move(minimum);
    if (restored) {
        const QPointF kept = common::keptInArea(*restored, size, area);
        auto moving = m_window.setBounds(kept.x(), kept.y());
        co_await std::move(moving);
    } else {
        auto centring = centre();
        co_await std::move(centring);
    }
    // Closing is the application's to handle (it hides to the tray or quits).
    auto preventClose = m_window.setPreventClose(true);
    co_await std::move(preventClose);
}

// Uses the window's actual size at the time of the call, so it also serves after the user has
// resized the window.
QCoro::Task<void> WindowService::centre()
{
    auto bounds = m_window.getBounds();
    const QRectF window = co_await std::move(bounds);
    const QPointF position = centredWindowPosition(screenLayout(), window.size());
    auto moving = m_window.setBounds(position.x(), position.y());
    co_await std::move(moving);
}

ScreenLayout WindowService::screenLayout() const
{
    return m_environment.screens
               ? m_environment.screens()
               : ScreenLayout{{common::kInitialWindowSize, QPointF(0, 0), std::nullopt}, {}, {}};
}

double WindowService::devicePixelRatio() const
{
    const double ratio = m_environment.devicePixelRatio ? m_environment.devicePixelRatio() : 1.0;
    // Zero, negative and NaN ratios all fail the comparison and become 1.
    return ratio > 0 ? ratio : 1.0;
}

// Built on the first call and never replaced, so the reference stays valid as long as the service.
// The operations capture this, so the service must stay at one address.
common::WindowVisibilityController& WindowService::visibility()
{
    if (!m_visibility)
        m_visibility = std::make_unique<common::WindowVisibilityController>(
            common::WindowVisibilityController::Operations{
                [this]() -> QCoro::Task<void> {
                    // Focus is requested once showing has finished; if showing throws, no focus is
                    // asked for.
                    auto show = m_window.show();
                    co_await std::move(show);
                    auto focus = m_window.focus();
                    co_await std::move(focus);
                },
                [this] { return m_window.hide(); }, [this] { return m_window.isVisible(); },
                [this](bool skip) { return m_window.setSkipTaskbar(skip); }});
    return *m_visibility;
}

QCoro::Task<void> WindowService::show()
{
    return visibility().show();
}

QCoro::Task<void> WindowService::hide()
{
    return visibility().hide();
}

QCoro::Task<void> WindowService::toggle()
{
    return visibility().toggle();
}

QCoro::Task<bool> WindowService::isVisible()
{
    return m_window.isVisible();
}

QCoro::Task<void> WindowService::close()
{
    return m_window.close();
}

QCoro::Task<std::optional<models::WindowProps>>
WindowService::captureGeometry(models::WindowProps current)
{
    // All three questions are put before the first answer is awaited, so the states are read close
    // together.
    auto maximized = m_window.isMaximized();
    auto fullScreen = m_window.isFullScreen();
    auto minimized = m_window.isMinimized();
    const bool isMaximized = co_await std::move(maximized);
    const bool isFullScreen = co_await std::move(fullScreen);
    const bool isMinimized = co_await std::move(minimized);
    // Bounds read in one of these states are not the size the user gave the normal window, so
    // nothing is captured.
    if (isMaximized || isFullScreen || isMinimized)
        co_return std::nullopt;
    auto reading = m_window.getBounds();
    const QRectF bounds = co_await std::move(reading);
    if (!isUsableLength(bounds.width()) || !isUsableLength(bounds.height()))
        co_return std::nullopt;
    // Starting from a copy keeps the values that are not overwritten below, among them the old
    // position while the window is not ready.
    models::WindowProps captured = current;
    captured.width = bounds.width();
    captured.height = bounds.height();
    // Position and scale change together or not at all. A ready window of 900 × 600 at (100, 50)
    // with ratio 1.5 gives left 100, top 50 and scale 1.5; before m_ready just the 900 × 600 is
    // taken.
    if (std::isfinite(bounds.left()) && std::isfinite(bounds.top()) && m_ready) {
        captured.left = bounds.left();
        captured.top = bounds.top();
        captured.scale = devicePixelRatio();
    }
    co_return captured;
}

QCoro::Task<WindowEffect> WindowService::chooseEffect()
{
    if (m_effect)
        co_return *m_effect;
    // The list is in order of preference: blur is asked about when mica is not supported.
    for (const WindowEffect candidate : {WindowEffect::Mica, WindowEffect::Blur}) {
        auto asking = m_window.isEffectSupported(candidate);
        if (co_await std::move(asking)) {
            m_effect = candidate;
            co_return candidate;
        }
    }
    co_return WindowEffect::None;
}

QCoro::Task<std::optional<double>> WindowService::applyBlur(WindowBlurSpec request)
{
    // A disabled request skips the choice but still sends None to the window, which is how an
    // effect set earlier is replaced.
    WindowEffect effect = WindowEffect::None;
    if (request.enabled) {
        auto choosing = chooseEffect();
        effect = co_await std::move(choosing);
    }
    auto setting = m_window.setEffect(effect, halfOpaque(request.tint), request.brightness);
    co_await std::move(setting);
    // Covers both a disabled request and a desktop that supports neither effect.
    if (effect == WindowEffect::None)
        co_return std::nullopt;
    co_return 0.5;
}

} // namespace plugins
