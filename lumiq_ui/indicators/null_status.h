#pragma once

#include "lumiq_ui/indicators/empty_illustration.h"

#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace lumiq {

// How a status panel's parts enter: each waits for its delay, then fades and rises for 300 ms.
inline constexpr std::chrono::milliseconds kNullStatusPartEntrance{300};
inline constexpr double kNullStatusPartRise = 12;
inline constexpr double kNullStatusMaxWidth = 320;

struct NullStatusOptions {
    std::optional<QString> label = {};
    std::optional<QString> message = {};
    // A button or a row of buttons under the message.
    toolkit::ComponentPtr action = {};
    // Fixes the artwork's random look; none draws it from the process's generator.
    std::optional<std::uint32_t> illustrationSeed = {};
};

// What a page shows when it has nothing to show: its artwork, then an optional title, message
// and action, entering one after the other on a settled page and at rest on one still moving.
// The panel scrolls when the window is too low for it, and inside a sheet its drags move the
// sheet.
class NullStatus final : public toolkit::StatefulComponent {
public:
    NullStatus(std::shared_ptr<const Illustration> illustration, NullStatusOptions options = {},
               toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_illustration(std::move(illustration)),
          m_options(std::move(options))
    {}

    [[nodiscard]] const std::shared_ptr<const Illustration>& illustration() const
    {
        return m_illustration;
    }
    [[nodiscard]] const NullStatusOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::shared_ptr<const Illustration> m_illustration;
    NullStatusOptions m_options;
};

// A first load shorter than this never shows the loading slot.
inline constexpr std::chrono::milliseconds kNullStatusLoadingDelay{400};
inline constexpr std::chrono::milliseconds kNullStatusSwitchIn{300};
inline constexpr std::chrono::milliseconds kNullStatusSwitchOut{150};

struct NullStatusSwitcherOptions {
    // The page's data is still being loaded.
    bool loading = false;
    // The loaded data has no items.
    bool isEmpty = false;
    // A filter or search is narrowing the items.
    bool filtered = false;
    // Shown while loading (a relay activity indicator, or a status panel); none is an empty box.
    toolkit::ComponentPtr loadingChild = {};
    // Shown when the data is empty and unfiltered; none is an empty box.
    std::shared_ptr<const NullStatus> emptyStatus = {};
    // Delays the loading slot and holds a deferred route push until the data has arrived.
    bool holdArrival = true;
    // Fixes the random look of the no-results artwork.
    std::optional<std::uint32_t> illustrationSeed = {};
};

// Sits where a page's content goes and cross-fades between loading, empty, no results and the
// content. A first load that ends quickly never flashes the loading slot, and once the data has
// arrived the loading slot never comes back.
class NullStatusSwitcher final : public toolkit::StatefulComponent {
public:
    NullStatusSwitcher(NullStatusSwitcherOptions options, toolkit::ComponentPtr child,
                       toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options)),
          m_child(std::move(child))
    {}

    [[nodiscard]] const NullStatusSwitcherOptions& options() const { return m_options; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    NullStatusSwitcherOptions m_options;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
