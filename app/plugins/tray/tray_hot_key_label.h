#pragma once

#include "app/models/core/tray_state.h"

#include <optional>
#include <string>

namespace plugins {

// The accelerator shown beside a tray entry: the labels of the bound modifiers and key joined
// with "+"; none when the action has no binding or the binding has no key.
[[nodiscard]] std::optional<std::string> trayHotKeyLabel(const models::TrayState& state,
                                                         models::HotAction action);

} // namespace plugins
