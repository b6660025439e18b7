/*
 * Builds the update button from the watched download state, so a change of that state rebuilds it
 * with a new label, icon and tooltip. The model decides what is shown and whether the success
 * colours apply; without a model the tree keeps its shape around an empty box. A press reads
 * nothing from the built model: it starts the shared confirmation coroutine, which looks at the
 * state again.
 */
#include "app/views/dashboard/cards/update_status_button.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/runtime_holders.h"
#include "app/ui/screen_state.h"
#include "app/views/dashboard/cards/status_button_style.h"
#include "app/views/dashboard/cards/update_status_press.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_style.h"
#include "app/widgets/update/update_status_button.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/fade_box.h"
#include "lumiq_ui/kit/measure.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;

class UpdateStatusButtonState final : public ui::ScreenState<UpdateStatusButton> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const std::optional<widgets::UpdateStatusButtonModel> model = widgets::updateStatusButton(
            watch(providers::updateDownloadStateProvider), l10n::AppLocalizations::of(context));
        // One tree for every state, so that the button fades and scales in and out.
        if (!model)
            return std::make_shared<lumiq::Tooltip>(
                QString(),
                std::make_shared<lumiq::FadeScaleBox>(toolkit::ConstrainedBox::sized(0, 0)));
        // Both colours stay unset unless the model is filled, and statusButtonStyle then leaves
        // the kit's defaults in place.
        std::optional<toolkit::Color> background;
        std::optional<toolkit::Color> foreground;
        if (model->filled) {
            const DashboardColors colors = DashboardColors::of(context);
            background = colors.successContainer;
            foreground = colors.onSuccessContainer;
        }
        // The icon is as tall as a line of Subheadline text, so it follows the measured text size
        // instead of a fixed number.
        const double side =
            lumiq::Measure::of(context).lineHeight(lumiq::AppTextStyle::Subheadline);
        const lumiq::GlyphPtr& glyph = model->icon == widgets::UpdateStatusIcon::CheckCircle
                                           ? checkCircleGlyph()
                                           : cloudDownloadGlyph();
        // The key is 0 or 1 by the filled flag, so going from a download to a ready update
        // replaces the button, while a new percentage with the same flag updates the one in place.
        auto button = std::make_shared<lumiq::FilledButton>(
            lumiq::LabelButtonOptions{
                .icon = std::make_shared<lumiq::GlyphIcon>(
                    glyph, lumiq::GlyphIconOptions{.size = side, .color = foreground}),
                .onPressed = m_press,
                .style = statusButtonStyle(context, background, foreground)},
            std::make_shared<toolkit::Text>(QString::fromStdString(model->label)),
            toolkit::Key::value((long long)(model->filled)));
        return std::make_shared<lumiq::Tooltip>(
            QString::fromStdString(model->tooltip),
            std::make_shared<lumiq::FadeScaleBox>(std::move(button)));
    }

protected:
    void initState() override
    {
        // The callback is made once and reused by each build. It captures the container rather
        // than this state, so a press under way doesn't depend on the button staying on screen.
        reactive::Container& container = component().container();
        m_press = [&container] {
            reactive::spawn(confirmUpdateStatusPress(container), "updateStatusPress");
        };
    }

private:
    std::function<void()> m_press;
};

} // namespace

std::unique_ptr<toolkit::State> UpdateStatusButton::createState() const
{
    return std::make_unique<UpdateStatusButtonState>();
}

} // namespace views::dashboard
