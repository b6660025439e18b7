/*
 * Builds the dashboard page: a scaffold whose title, actions and body follow from whether the user
 * is editing and from the space on offer. The watched view size decides about the update button,
 * while the body waits for its own constraints to choose between the narrow column and the fixed
 * grid. The pencil, the confirmation button and the column's endEditing lead to setEditing, which
 * rebuilds the page. The state also owns the card keys that the narrow column asks for by kind.
 */
#include "app/views/dashboard/dashboard_view.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/view_mode.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/scaled_length.h"
#include "app/ui/screen_state.h"
#include "app/ui/view_mode_spacing.h"
#include "app/views/dashboard/cards/core_status_button.h"
#include "app/views/dashboard/cards/update_status_button.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_layout.h"
#include "app/views/dashboard/dashboard_style.h"

#include "reactive/container.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/media_scope.h"

#include <algorithm>
#include <map>

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;

class DashboardViewState final : public ui::ScreenState<DashboardView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        reactive::Container& container = component().container();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        // Text scales below 1 count as 1, so small text does not make the page pass for a wider
        // one. Sizes are divided by this before a density is chosen: 1000 pixels at a scale of
        // 1.25 count as 800.
        const double scale = std::max(toolkit::MediaScope::textScaleOf(context), 1.0);
        const double spacing =
            ui::scaledLength(ui::viewModeSpacing(watch(providers::viewModeProvider)), context);
        const common::ViewSize view = watch(providers::viewSizeProvider);
        const double side = watch(providers::sideWidthProvider);
        // The frame's actions are settled before the body has constraints, so this estimates the
        // body's space from the window less the side width. It ignores editing: a wide window
        // keeps its update button while the editor shows the narrow column.
        const bool narrow = dashboardDensityFor((view.width - side) / scale, view.height / scale) ==
                            DashboardDensity::Mobile;

        ui::ScaffoldOptions frame;
        frame.backgroundColor = DashboardColors::of(context).page;
        frame.title = QString::fromStdString(m_editing ? words.editDashboard() : words.dashboard());
        if (!narrow)
            frame.actionViews.push_back(std::make_shared<UpdateStatusButton>(container));
        if (!m_editing)
            frame.actionViews.push_back(std::make_shared<CoreStatusButton>(container));
        // The wide grid is fixed, so its pencil opens the user's own list, which the editor
        // shows as the narrow column at every width; editing holds across resizes.
        if (!m_editing)
            frame.actions.push_back({.glyph = pencilGlyph(),
                                     .onPressed = m_startEditing,
                                     .tooltip = QString::fromStdString(words.editDashboard())});
        if (m_editing)
            frame.confirmation =
                lumiq::IconButtonData{.glyph = lumiq::checkGlyph(),
                                      .onPressed = m_stopEditing,
                                      .tooltip = QString::fromStdString(words.done())};
        // The builder runs at layout, after the locals of build are gone, so scale and spacing are
        // captured by value.
        frame.body = std::make_shared<toolkit::LayoutBuilder>(
            [this, &container, scale, spacing](toolkit::BuildContext&,
                                               const toolkit::BoxConstraints& constraints) {
                const double width = constraints.maxWidth / scale;
                // Editing forces the Mobile density whatever the space, and the scope below hands
                // the same density to the cards, so they match the column they stand in.
                const DashboardDensity density =
                    m_editing ? DashboardDensity::Mobile
                              : dashboardDensityFor(width, constraints.maxHeight / scale);
                ComponentPtr body;
                if (density == DashboardDensity::Mobile)
                    body = std::make_shared<MobileDashboard>(
                        container, models::runningSupportPlatform(), spacing, m_editing,
                        [this](models::DashboardWidget kind) { return cardKeyOf(kind); },
                        [this] { setEditing(false); });
                else
                    body = std::make_shared<DesktopDashboard>(
                        container, models::runningSupportPlatform(), width >= 860 ? 4 : 2, spacing);
                // Wraps either body, so the cards beneath can read the density and scale chosen
                // here instead of working them out again.
                return std::make_shared<DashboardDensityScope>(density, scale, std::move(body));
            });
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

    [[nodiscard]] bool editing() const { return m_editing; }

protected:
    void initState() override
    {
        // Made once for the state's life, so each rebuild hands the buttons the same callbacks and
        // not fresh closures.
        m_startEditing = lumiq::sharedCallback([this] { setEditing(true); });
        m_stopEditing = lumiq::sharedCallback([this] { setEditing(false); });
    }

private:
    void setEditing(bool editing)
    {
        // Asking for the mode already in force does nothing, so a repeated call from the button or
        // the column costs no rebuild.
        if (editing != m_editing)
            setState([&] { m_editing = editing; });
    }

    // Each kind keeps one key for the page's life, so a card keeps its state across the switch
    // between the plain list and the editor and while cards move.
    toolkit::GlobalKey cardKeyOf(models::DashboardWidget kind)
    {
        // Makes a key only the first time a kind is asked for; later calls find the stored one.
        // The desktop grid is not handed these keys, so they tie cards together only within
        // MobileDashboard.
        return m_cardKeys.try_emplace(kind).first->second;
    }

    bool m_editing = false;
    // Entries are added on demand and not removed, so a card taken off the list and put back gets
    // its former key.
    std::map<models::DashboardWidget, toolkit::GlobalKey> m_cardKeys;
    lumiq::SharedCallback m_startEditing;
    lumiq::SharedCallback m_stopEditing;
};

} // namespace

std::unique_ptr<toolkit::State> DashboardView::createState() const
{
    return std::make_unique<DashboardViewState>();
}

} // namespace views::dashboard
