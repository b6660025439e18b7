#pragma once

#include "lumiq_ui/chrome/scaffold_bar.h"

#include "toolkit/foundation/listenable.h"
#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <memory>
#include <optional>

namespace lumiq {

struct ScaffoldOptions {
    std::shared_ptr<const ScaffoldBar> appBar = {};
    toolkit::ComponentPtr body = {};
    // Rebuilds the header and the body's column whenever it notifies; none never does. It must
    // outlive the scaffold.
    toolkit::Listenable* headerListenable = nullptr;
    // A strip directly under the bar (a search field, a filter row); it may build nothing.
    std::function<toolkit::ComponentPtr(toolkit::BuildContext&)> header = {};
    // A floating element at the bottom of the page.
    toolkit::ComponentPtr foot = {};
    // The foot is not shown; the inset it claims is still published.
    bool footHidden = false;
    // What a given foot adds to the published bottom inset.
    double footExtent = 0.0;
    // A fixed row under the body, in the sheet layouts only.
    toolkit::ComponentPtr bottom = {};
    // None is the theme's scaffold background.
    std::optional<toolkit::Color> backgroundColor = {};
    // None counts as yes: the body ends above the on-screen keyboard.
    std::optional<bool> resizeToAvoidBottomInset = {};
};

// The frame of a kit page. On a page the body runs under a floating bar and is told how much of
// it the chrome covers (the top padding, the bar's height, the top and bottom insets), so that
// its lists pad themselves and scroll beneath the translucent bar; inside a bottom or a form
// sheet the bar becomes the sheet's compact tool bar over the body. It paints no chrome of its
// own, and scrolls keyboard-focused items out from under the bar.
class LumiqScaffold final : public toolkit::StatelessComponent {
public:
    explicit LumiqScaffold(ScaffoldOptions options) : m_options(std::move(options)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    // The height of a sheet's tool bar around a compact bar.
    static constexpr double kSheetToolBarExtent = 68.0;

private:
    ScaffoldOptions m_options;
};

} // namespace lumiq
