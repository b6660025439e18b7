#pragma once

#include "app/presentation/clipboard.h"

#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>
#include <QString>

#include <functional>

namespace init_error {

// What the error screen is shown with and what its buttons run.
struct InitErrorScreenOptions {
    QString error;
    QString stackTrace;
    // Removes the program's data; a failure is shown and the screen stays usable.
    std::function<QCoro::Task<void>()> clearData;
    // Ends the program.
    std::function<QCoro::Task<void>()> exit;
    presentation::ClipboardWriter writeClipboard = presentation::setClipboardText;
};

// The only screen of a failed start: it says the program cannot go on, shows the error and its
// stack trace as selectable text, and offers to copy them, to clear the data and quit, or to
// quit.
class InitErrorScreen final : public toolkit::StatefulComponent {
public:
    explicit InitErrorScreen(InitErrorScreenOptions options) : m_options(std::move(options)) {}

    [[nodiscard]] const InitErrorScreenOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    InitErrorScreenOptions m_options;
};

} // namespace init_error
