#include "app/features/form/form_page.h"

#include "app/l10n/app_localizations.h"
#include "app/ui/scaffold/scaffold.h"

#include "lumiq_ui/context.h"
#include "lumiq_ui/error_banner.h"
#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"

namespace form {

toolkit::ComponentPtr FormPage::build(toolkit::BuildContext& context) const
{
    using namespace toolkit;
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    std::vector<ComponentPtr> column{std::make_shared<lumiq::ErrorBanner>(m_options.error)};
    column.insert(column.end(), m_options.children.begin(), m_options.children.end());
    FlexOptions stacked;
    stacked.direction = Axis::Vertical;
    stacked.mainAxisSize = MainAxisSize::Min;
    stacked.crossAxisAlignment = CrossAxisAlignment::Stretch;
    auto body = std::make_shared<SingleChildScrollView>(
        ScrollableOptions{}, std::make_shared<Flex>(stacked, std::move(column)),
        EdgeInsets{kSideInset, lumiq::toolbarExtentOf(context), kSideInset,
                   lumiq::bottomClearanceOf(context) + kBottomSpace});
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

} // namespace form
