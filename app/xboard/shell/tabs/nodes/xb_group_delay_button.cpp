/*
 * Draws one group's latency test button in two forms, both driven by a single XbGroupDelayAction
 * that the state owns. A tap goes through test() to the action, which reaches the adapter and the
 * toast through hooks set up in initState; its changed hook then causes a rebuild. Each build
 * reads progress, cooldown and label from the action again, so the state keeps no copy of them.
 * The action has to exist before the first build and is gone after dispose.
 */
#include "app/xboard/shell/tabs/nodes/xb_group_delay_button.h"

#include "app/xboard/shell/adapters/xb_nodes_adapter.h"
#include "app/xboard/shell/tabs/nodes/nodes_glyphs.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_fit_text.h"
#include "app/xboard/widgets/xb_spinner.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/spawn.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/fitted_box.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

class XbGroupDelayButtonState final : public toolkit::StateOf<XbGroupDelayButton> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        return component().form() == XbDelayActionForm::Header ? headerForm(context)
                                                               : listForm(context);
    }

protected:
    // The action receives the container and form once, here, and the hook keeps the adapter
    // pointer, whereas name() and count() read the component at every call. A different group can
    // thus arrive under a living state, but a new adapter or container does not reach an existing
    // action.
    void initState() override
    {
        XbGroupDelayAction::Hooks hooks;
        XbNodesAdapter* adapter = component().adapter();
        // Both parameters are taken by value so that they live in the coroutine's own frame. The
        // captured adapter is read only before the co_await, so nothing of the lambda is needed on
        // resumption. With a null adapter the task completes at once without measuring.
        hooks.testGroup = [adapter](std::string groupName,
                                    XbGroupDelayAction::Progress progress) -> QCoro::Task<void> {
            if (!adapter)
                co_return;
            auto run = adapter->testGroup(std::move(groupName), std::move(progress));
            co_await std::move(run);
        };
        // A test can report after the button has left the tree, when context() and setState() may
        // no longer be used; hence the isMounted() check in this hook and the next.
        hooks.showToast = [this](const XbToastRequest& request) {
            if (isMounted())
                XbCenterToast::show(context(), request);
        };
        hooks.changed = [this] {
            if (isMounted())
                setState();
        };
        m_action = std::make_unique<XbGroupDelayAction>(component().container(), component().form(),
                                                        std::move(hooks));
    }
    // build() and test() use m_action without a null check, so neither may run after this.
    void dispose() override { m_action.reset(); }

private:
    [[nodiscard]] const std::string& name() const { return component().group().name; }
    [[nodiscard]] std::size_t count() const { return component().group().nodes.size(); }

    // Starts the test without waiting for it: the task is handed to spawn, and the tap handler
    // returns while the measurement goes on.
    void test()
    {
        auto run = m_action->test(name(), count());
        reactive::spawn(std::move(run), "group delay test");
    }

    ComponentPtr listForm(toolkit::BuildContext& context)
    {
        const XbTokens& tokens = XbTokens::of(context);
        const toolkit::Color accent(lumiq::colorSchemeOf(context).primary);
        const bool running = m_action->progressOf(name()).has_value();
        const bool enabled = m_action->isEnabled(name(), count());
        // Cooldown is tested first and takes precedence over the enabled colour. A group that is
        // neither cooling nor enabled, such as one whose test is running, gets the accent at 0.7.
        const toolkit::Color ink = m_action->isCooling(name()) ? tokens.textMuted.withAlpha(0.5)
                                   : enabled                   ? accent
                                                               : accent.withAlpha(0.7);
        const ComponentPtr icon =
            running ? toolkit::ConstrainedBox::sized(
                          13, 13, std::make_shared<XbSpinner>(kXbWarningAccent, 13, 2))
                    : ComponentPtr(std::make_shared<lumiq::GlyphIcon>(
                          xbBoltGlyph(), lumiq::GlyphIconOptions{.size = 16, .color = ink}));
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        row.spacing = 6;
        lumiq::PressRegionOptions press;
        // A disabled list button gets no tap handler at all, so a tap on it never reaches the
        // action.
        if (enabled)
            press.onTap = [this] { test(); };
        press.shape =
            std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(10));
        press.overlayColor = lumiq::StateOverlay{};
        return std::make_shared<lumiq::PressRegion>(
            std::move(press),
            std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets{10, 8, 10, 8},
                toolkit::Flex::row({icon, std::make_shared<toolkit::Text>(
                                              QString::fromStdString(m_action->label(name())),
                                              xbTextStyle(13.5, 600, ink))},
                                   row)));
    }

    ComponentPtr headerForm(toolkit::BuildContext& context)
    {
        const XbTokens& tokens = XbTokens::of(context);
        const toolkit::Color accent(lumiq::colorSchemeOf(context).primary);
        const bool running = m_action->progressOf(name()).has_value();
        const bool cooling = m_action->isCooling(name());
        // The muted colour shows only on the countdown: the spinner takes the accent directly, and
        // the glyph branch is reached only when cooling is false.
        const toolkit::Color ink = cooling ? tokens.textMuted : accent;
        ComponentPtr content;
        // Running is checked before cooling, so a group under test shows its spinner even if a
        // cooldown applies. The countdown sits in a ScaleDown box, which shrinks a text too wide
        // for the 36 square and never enlarges a short one.
        if (running)
            content =
                toolkit::ConstrainedBox::sized(18, 18, std::make_shared<XbSpinner>(accent, 18, 2));
        else if (cooling)
            content = std::make_shared<toolkit::FittedBox>(
                toolkit::BoxFit::ScaleDown,
                std::make_shared<toolkit::Text>(QString::number(m_action->remainingSeconds()) +
                                                    QStringLiteral("s"),
                                                xbTextStyle(12, 600, ink)));
        else
            content = std::make_shared<lumiq::GlyphIcon>(
                xbBoltGlyph(), lumiq::GlyphIconOptions{.size = 22, .color = ink});
        lumiq::PressRegionOptions press;
        // Unlike the list form, only an empty group loses its handler here. Taps while running or
        // cooling still reach the action, which can then answer them.
        if (count() > 0)
            press.onTap = [this] { test(); };
        // Half the height, 44 / 2 = 22, rounds the ends fully; the inner 36 square leaves 10
        // across and 8 down inside the 46 by 44 press surface.
        press.shape = std::make_shared<toolkit::RoundedRectangleBorder>(
            toolkit::BorderRadius::circular(XbGroupDelayButton::kHeaderHeight / 2));
        press.overlayColor = lumiq::StateOverlay{};
        return std::make_shared<lumiq::HoverTooltip>(
            QString::fromStdString(m_action->tooltip(name())),
            std::make_shared<lumiq::PressRegion>(
                std::move(press),
                toolkit::ConstrainedBox::sized(
                    XbGroupDelayButton::kHeaderWidth, XbGroupDelayButton::kHeaderHeight,
                    std::make_shared<toolkit::Align>(toolkit::ConstrainedBox::sized(
                        36, 36, std::make_shared<toolkit::Align>(content))))),
            toolkit::Key::value("node-delay-press-surface"));
    }

    std::unique_ptr<XbGroupDelayAction> m_action;
};

} // namespace

std::unique_ptr<toolkit::State> XbGroupDelayButton::createState() const
{
    return std::make_unique<XbGroupDelayButtonState>();
}

} // namespace xbpanel
