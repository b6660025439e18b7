#pragma once

#include "app/models/settings/theme_props.h"
#include "app/providers/theme_state.h"

#include "reactive/lifetime_token.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace reactive {
class Container;
}

namespace views::theme {

// Shows a destructive confirmation; true only for an explicit yes.
using AskConfirmation = std::function<QCoro::Task<bool>()>;

// The theme colour section's operations. Every write uses the settings current at that
// moment, and nothing that follows a dialog or the colour sheet is written once the section
// is gone.
class ThemeColorSection final {
public:
    explicit ThemeColorSection(reactive::Container& container);
    ThemeColorSection(const ThemeColorSection&) = delete;
    ThemeColorSection& operator=(const ThemeColorSection&) = delete;

    [[nodiscard]] providers::ThemeColorsSelectorState state() const;
    // Reset is offered while anything differs from the defaults.
    [[nodiscard]] bool showsReset() const { return !state().isDefault; }
    // The colour the sheet opens with when adding: the selected one, else the system accent.
    [[nodiscard]] models::ArgbColor colorToAddFrom() const;

    void select(std::optional<models::ArgbColor> color);
    void chooseStyle(models::ColorStyle style);
    // What the colour sheet calls once it has closed after "Confirm".
    [[nodiscard]] std::function<void(models::ArgbColor)> addOnConfirm();
    [[nodiscard]] std::function<void(models::ArgbColor)> editOnConfirm(models::ArgbColor previous);
    QCoro::Task<void> remove(models::ArgbColor color, AskConfirmation ask);
    QCoro::Task<void> reset(AskConfirmation ask);

private:
    void write(const std::function<models::ThemeProps(models::ThemeProps)>& change);

    reactive::Container& m_container;
    reactive::LifetimeToken m_lifetime;
};

} // namespace views::theme
