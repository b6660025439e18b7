#include "app/common/system/window_position.h"
#include "app/common/system/window_visibility_controller.h"
#include "reactive/timer_service.h"
#include "tests/support/await_task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace common {
namespace {

using test_support::resultOf;

// A window whose operations finish on later turns of the event loop, recording their order.
struct FakeWindow {
    bool visible = false;
    bool failNextShow = false;
    std::vector<std::string> calls;

    static QCoro::Task<void> later()
    {
        co_await reactive::TimerService::system().sleep(std::chrono::milliseconds(5));
    }

    WindowVisibilityController::Operations operations()
    {
        return {[this]() -> QCoro::Task<void> {
                    calls.push_back("show");
                    co_await later();
                    if (std::exchange(failNextShow, false))
                        throw std::runtime_error("show failed");
                    visible = true;
                },
                [this]() -> QCoro::Task<void> {
                    calls.push_back("hide");
                    co_await later();
                    visible = false;
                },
                [this]() -> QCoro::Task<bool> {
                    co_await later();
                    co_return visible;
                },
                [this](bool skip) -> QCoro::Task<void> {
                    calls.push_back(skip ? "skipTaskbar" : "showInTaskbar");
                    co_return;
                }};
    }
};

TEST(WindowVisibilityController, RunsOneOperationAtATimeInOrder)
{
    FakeWindow window;
    WindowVisibilityController controller(window.operations());
    auto first = test_support::start(controller.toggle());
    auto second = test_support::start(controller.toggle());
    auto third = test_support::start(controller.toggle());
    EXPECT_TRUE(controller.isBusy());
    test_support::processUntil([&] { return third->done; });
    EXPECT_TRUE(first->done && second->done);
    EXPECT_TRUE(window.visible);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"show", "showInTaskbar", "hide",
                                                      "skipTaskbar", "show", "showInTaskbar"}));
    EXPECT_FALSE(controller.isBusy());

    window.failNextShow = true;
    resultOf(controller.hide());
    auto failing = test_support::start(controller.show());
    auto after = test_support::start(controller.show());
    test_support::processUntil([&] { return after->done; });
    EXPECT_THROW(failing->get(), std::runtime_error);
    EXPECT_NO_THROW(after->get());
    EXPECT_TRUE(window.visible);
}

TEST(WindowPosition, RestoresOnlyPositionsOnACurrentDisplay)
{
    const std::vector<DisplayArea> displays{{QRectF(0, 0, 1920, 1080), 1.0},
                                            {QRectF(1920, 0, 1280, 1024), std::nullopt}};
    struct Case {
        const char* name;
        models::WindowProps props;
        double dpr;
        std::optional<QPointF> position;
    };
    const Case cases[] = {
        {"on the first display", {1000, 700, 100, 200, std::nullopt}, 1.0, QPointF(200, 100)},
        {"on the second display", {1000, 700, 50, 2000, 1.0}, 1.0, QPointF(2000, 50)},
        {"bottom right still on", {1000, 700, -500, -800, 1.0}, 1.0, QPointF(-800, -500)},
        {"off every display", {1000, 700, 5000, 5000, 1.0}, 1.0, std::nullopt},
        {"no position stored", {1000, 700, std::nullopt, 10, 1.0}, 1.0, std::nullopt},
        {"stored at twice the scale", {1000, 700, 100, 200, 2.0}, 1.0, QPointF(400, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(restoredWindowPosition(c.props, displays, c.dpr), c.position);
    }
    EXPECT_EQ(initialWindowSize({0, 0, std::nullopt, std::nullopt, std::nullopt}),
              QSizeF(1280, 800));
    EXPECT_EQ(initialWindowSize({1100, 720, std::nullopt, std::nullopt, std::nullopt}),
              QSizeF(1100, 720));
}

} // namespace
} // namespace common
