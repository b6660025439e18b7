#pragma once

#include "reactive/shared_completer.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace common {

// Serialises showing and hiding the main window: each operation starts when the one before
// it has finished, so two quick toggles end where two toggles end. A failing operation fails
// only its own caller and does not hold up the next.
class WindowVisibilityController final {
public:
    struct Operations {
        std::function<QCoro::Task<void>()> showWindow;
        std::function<QCoro::Task<void>()> hideWindow;
        std::function<QCoro::Task<bool>()> isWindowVisible;
        std::function<QCoro::Task<void>(bool)> setSkipTaskbar;
    };

    explicit WindowVisibilityController(Operations operations);

    QCoro::Task<void> show();
    QCoro::Task<void> hide();
    QCoro::Task<void> toggle();
    // Whether an operation is queued or running.
    [[nodiscard]] bool isBusy() const { return m_tail != nullptr; }

private:
    enum class Step { Show, Hide, Toggle };

    QCoro::Task<void> enqueue(Step step);
    QCoro::Task<void> run(Step step);

    Operations m_operations;
    std::shared_ptr<reactive::SharedCompleter<bool>> m_tail;
};

} // namespace common
