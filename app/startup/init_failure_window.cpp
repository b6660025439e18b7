#include "app/startup/init_failure_window.h"

#include "app/common/common_print.h"

#include "app/plugins/window/desktop_window.h"

namespace startup {
namespace failure_window {

QCoro::Task<void> showIn(plugins::DesktopWindow& window, std::function<QCoro::Task<void>()> centre)
{
    co_await window.ensureInitialized();
    co_await window.setPreventClose(true);
    co_await window.setTitleBarStyle(plugins::TitleBarStyle::Normal);
    if (co_await window.isVisible())
        co_return;
    co_await window.setBounds(std::nullopt, std::nullopt, kInitFailureWidth, kInitFailureHeight);
    co_await centre();
    co_await window.show();
    co_await window.focus();
}

} // namespace failure_window

QCoro::Task<void> showInitFailureWindow(plugins::DesktopWindow& window,
                                        std::function<QCoro::Task<void>()> centre)
{
    try {
        co_await failure_window::showIn(window, std::move(centre));
    } catch (const std::exception& error) {
        common::commonPrint().log(std::string("show init failure window failed ") + error.what(),
                                  models::LogLevel::Warning);
    }
}

} // namespace startup
