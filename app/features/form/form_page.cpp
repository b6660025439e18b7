#include "app/features/form/form_page.h"

#include "app/l10n/app_localizations.h"
#include "app/ui/scaffold/scaffold.h"

#include "lumiq_ui/controls/error_banner.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/kit/context.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/sliver_components.h"

namespace features::form {

namespace {

toolkit::ComponentPtr stacked(std::vector<toolkit::ComponentPtr> children)
{
    using namespace toolkit;
    FlexOptions column;
    column.direction = Axis::Vertical;
    column.mainAxisSize = MainAxisSize::Min;
    column.crossAxisAlignment = CrossAxisAlignment::Stretch;
    return std::make_shared<Flex>(column, std::move(children));
}

} // namespace

toolkit::ComponentPtr FormPage::build(toolkit::BuildContext& context) const
{
    using namespace toolkit;
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    std::vector<ComponentPtr> column = m_options.children;
    const double top = lumiq::toolbarExtentOf(context);
    const double clearance = lumiq::bottomClearanceOf(context);
    const double bottom = clearance + kBottomSpace;
    ComponentPtr scrolled;
    if (m_options.sliver) {
        std::vector<ComponentPtr> slivers{
            std::make_shared<SliverPadding>(
                EdgeInsets{kSideInset, top, kSideInset, 0},
                std::make_shared<SliverToBoxAdapter>(stacked(std::move(column)))),
            std::make_shared<SliverPadding>(EdgeInsets{kSideInset, 0, kSideInset, 0},
                                            m_options.sliver),
            std::make_shared<SliverPadding>(
                EdgeInsets{kSideInset, 0, kSideInset, bottom},
                std::make_shared<SliverToBoxAdapter>(stacked(m_options.trailing)))};
        scrolled = std::make_shared<CustomScrollView>(ScrollViewOptions{}, std::move(slivers));
    } else {
        column.insert(column.end(), m_options.trailing.begin(), m_options.trailing.end());
        scrolled = std::make_shared<SingleChildScrollView>(
            ScrollableOptions{}, stacked(std::move(column)),
            EdgeInsets{kSideInset, top, kSideInset, bottom});
    }
    // The banner stands under the rows, outside what scrolls: right below a short form, at the
    // foot of a long one, where it stays in sight. Opening or closing, it moves the lower edge
    // of the rows' view and never a row, so the row under the pointer and the caret stay put.
    FlexOptions frame;
    frame.direction = Axis::Vertical;
    frame.mainAxisSize = MainAxisSize::Min;
    frame.crossAxisAlignment = CrossAxisAlignment::Stretch;
    auto body = std::make_shared<Flex>(
        frame, std::vector<ComponentPtr>{
                   std::make_shared<Flexible>(std::move(scrolled)),
                   std::make_shared<Padding>(
                       EdgeInsets{kSideInset, 0, kSideInset, m_options.error ? clearance : 0.0},
                       std::make_shared<lumiq::ErrorBanner>(m_options.error))});
    // A busy confirm button keeps its action away, so a press cannot submit twice.
    lumiq::SharedCallback submit;
    if (!m_options.loading && m_options.onSubmit)
        submit = lumiq::sharedCallback(m_options.onSubmit);
    return std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
        .body = std::move(body),
        .title = m_options.title,
        .actions = m_options.actions,
        .confirmation = lumiq::IconButtonData{
            .glyph = lumiq::checkGlyph(),
            .onPressed = std::move(submit),
            .tooltip = m_options.submitLabel.value_or(QString::fromStdString(words.save())),
            .isLoading = m_options.loading}});
}

} // namespace features::form
