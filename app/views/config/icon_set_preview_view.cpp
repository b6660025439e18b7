/*
 * Looks up one icon set by id in the watched list of sets and lays its matching icons out as
 * slivers under a searchable scaffold. Typing replaces the query in the state and rebuilds, which
 * filters the icons again from the full set. The top and bottom spacers keep the content clear of
 * the header and the bottom edge while it can still scroll beneath them.
 */
#include "app/views/config/icon_set_preview_view.h"

#include "app/common/search_query.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/icon_sets_provider.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/widgets/icons/icon_grid.h"

#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/kit/context.h"
#include "reactive/container.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/sliver_components.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace views::config {
namespace {

using toolkit::ComponentPtr;

// Negative heights are raised to zero, so a computed extent can be passed as it is.
ComponentPtr previewSpacer(double height)
{
    return std::make_shared<toolkit::SliverToBoxAdapter>(
        toolkit::ConstrainedBox::sized(std::nullopt, std::max(height, 0.0)));
}

class IconSetPreviewViewState final : public ui::ScreenState<IconSetPreviewView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        // Without a set, either because none has loaded or because the id is gone, the icon list
        // stays empty, the title falls back to the general one and the body shows the empty state.
        const std::optional<models::IconSet> set = shownSet();
        std::vector<models::IconSetIcon> icons;
        // The query is matched against the label that iconLabel() gives for the current language,
        // not against the icon's raw fields.
        if (set)
            for (const models::IconSetIcon& icon : set->icons)
                if (m_query.matches({profiles::iconLabel(words, icon).toStdString()}))
                    icons.push_back(icon);
        ui::ScaffoldOptions frame;
        frame.title = QString::fromStdString(set ? set->name : words.iconSets());
        frame.searchState = m_search;
        // The layout builder supplies the available height, which the empty state needs for its
        // size. The filtered icons are moved into the closure and body() is static, so the builder
        // does not reach back into this state.
        frame.body = std::make_shared<toolkit::LayoutBuilder>(
            [icons = std::move(icons)](toolkit::BuildContext& inner,
                                       const toolkit::BoxConstraints& constraints) {
                return body(inner, icons, constraints.maxHeight);
            });
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

private:
    // While the list reloads or fails, the last list it had stands.
    [[nodiscard]] std::optional<models::IconSet> shownSet()
    {
        // Watching, rather than reading once, is what rebuilds the page when the stored sets
        // change.
        const auto sets = watch(providers::iconSetsProvider);
        if (!sets.data())
            return std::nullopt;
        const auto found = std::ranges::find_if(*sets.data(), [this](const models::IconSet& set) {
            return set.id == component().iconSetId();
        });
        // The set is copied out, because `sets` is local to this call.
        return found == sets.data()->end() ? std::nullopt : std::optional(*found);
    }

    static ComponentPtr body(toolkit::BuildContext& context,
                             const std::vector<models::IconSetIcon>& icons, double height)
    {
        const double top = lumiq::headerExtentOf(context);
        const double bottom = lumiq::bottomClearanceOf(context) + IconSetPreviewView::kBottomSpace;
        std::vector<ComponentPtr> slivers{previewSpacer(top)};
        if (icons.empty()) {
            const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
            // The empty state fills exactly what the spacers leave. With a height of 800, a top of
            // 100 and a bottom of 70 it gets 630, so the three add up to 800 and there is nothing
            // to scroll. The height is held at zero when the spacers alone are taller than the
            // view.
            slivers.push_back(
                std::make_shared<toolkit::SliverToBoxAdapter>(toolkit::ConstrainedBox::sized(
                    std::nullopt, std::max(0.0, height - top - bottom),
                    std::make_shared<lumiq::NullStatus>(
                        ui::nullStatusIllustration(ui::NullStatusIllustration::Icons),
                        lumiq::NullStatusOptions{
                            .label = QString::fromStdString(words.nullTip(words.icon()))}))));
        } else {
            slivers.push_back(std::make_shared<profiles::SliverIconGrid>(icons, std::string()));
        }
        slivers.push_back(previewSpacer(bottom));
        return std::make_shared<profiles::IconGridScrollView>(std::move(slivers));
    }

    common::SearchQuery m_query;
    // Made once with the state and passed to the scaffold in each build, so the search state keeps
    // its identity while the query changes.
    ui::AppBarSearchStatePtr m_search = std::make_shared<const ui::AppBarSearchState>(
        ui::AppBarSearchState{[this](const QString& text) {
            setState([this, text] { m_query = common::SearchQuery(text.toStdString()); });
        }});
};

} // namespace

std::unique_ptr<toolkit::State> IconSetPreviewView::createState() const
{
    return std::make_unique<IconSetPreviewViewState>();
}

} // namespace views::config
