#pragma once

#include "app/providers/actions/window_port.h"

#include <cstdint>
#include <functional>

namespace plugins {

class WindowService;

// The window as the system action sees it: its geometry capture reads the stored geometry
// through currentProps, and an older capture that finishes after a newer one began gives none.
class WindowServicePort final : public providers::WindowPort {
public:
    WindowServicePort(WindowService& service, std::function<models::WindowProps()> currentProps);

    [[nodiscard]] bool exists() const override { return true; }
    QCoro::Task<std::optional<models::WindowProps>> captureGeometry() override;
    QCoro::Task<void> hide() override;
    QCoro::Task<void> minimize() override;
    QCoro::Task<void> close() override;

private:
    WindowService& m_service;
    std::function<models::WindowProps()> m_currentProps;
    std::uint64_t m_generation = 0;
};

} // namespace plugins
