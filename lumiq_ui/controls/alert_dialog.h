#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <optional>
#include <vector>

namespace lumiq {

struct AlertDialogOptions {
    QString title;
    toolkit::ComponentPtr content = {};
    // Usually kit text buttons: Cancel first, the confirming action last.
    std::vector<toolkit::ComponentPtr> actions = {};
    // None: 30 across, 6 above and 20 below (16, 16 and 20 when compact).
    std::optional<toolkit::EdgeInsets> contentPadding = {};
    // The layout of input dialogs: a centred title in the body style and a wider field area.
    bool compact = false;
    // The last action destroys something: it is drawn in red and no action is filled.
    bool destructive = false;
};

// The kit's dialog card, for showAlert: a title, a content area that scrolls when the screen
// is short, and its actions side by side or stacked. On glass when glass is enabled, else on
// the dialog surface; 348 wide by default, at least 280, never past 40 from the screen's sides.
class AlertDialog final : public toolkit::StatelessComponent {
public:
    explicit AlertDialog(AlertDialogOptions options) : m_options(std::move(options)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    AlertDialogOptions m_options;
};

// A dialog's actions: two that each fit half the width share a row (the last at the end),
// otherwise they stack full width with the last on top and the first at the bottom. The last
// one is the filled primary action unless the dialog is destructive.
class AlertActions final : public toolkit::StatelessComponent {
public:
    AlertActions(std::vector<toolkit::ComponentPtr> actions, std::optional<toolkit::Color> fill,
                 bool destructive)
        : m_actions(std::move(actions)), m_fill(fill), m_destructive(destructive)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kGap = 8;

private:
    std::vector<toolkit::ComponentPtr> m_actions;
    std::optional<toolkit::Color> m_fill;
    bool m_destructive;
};

} // namespace lumiq
