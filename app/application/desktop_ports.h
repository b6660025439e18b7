#pragma once

#include "app/providers/actions/clipboard_port.h"
#include "app/providers/actions/window_port.h"

namespace application {

// The system clipboard of the running program.
class SystemClipboard final : public providers::ClipboardPort {
public:
    void setText(const std::string& text) override;
};

// The program's window while no window plugin serves it: it exists, so the exit ends the
// process, but its geometry cannot be read and it cannot be hidden or closed from here.
class UnservedWindow final : public providers::WindowPort {
public:
    [[nodiscard]] bool exists() const override { return true; }
    QCoro::Task<std::optional<models::WindowProps>> captureGeometry() override
    {
        co_return std::nullopt;
    }
    QCoro::Task<void> hide() override { co_return; }
    QCoro::Task<void> minimize() override { co_return; }
    QCoro::Task<void> close() override { co_return; }
};

} // namespace application
