#include "app/manager/theme_manager.h"

#include "app/manager/kit_text_measure.h"
#include "app/providers/actions/theme_action.h"
#include "app/providers/global_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/view_mode.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/stateless_component.h"

namespace manager {
namespace {

// The media facts of the context with an implausible top inset corrected.
class AppMediaQuery final : public toolkit::StatelessComponent {
public:
    explicit AppMediaQuery(toolkit::ComponentPtr child) : m_child(std::move(child)) {}

    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const toolkit::MediaFacts* facts = toolkit::MediaScope::maybeOf(context);
        if (!facts)
            return m_child;
        toolkit::MediaFacts corrected = *facts;
        if (corrected.padding.top > ThemeManager::kLargestTopInsetShare * corrected.size.height())
            corrected.padding.top = ThemeManager::kReplacedTopInset;
        return std::make_shared<toolkit::MediaScope>(corrected, m_child);
    }

private:
    toolkit::ComponentPtr m_child;
};

class ThemeManagerState final : public toolkit::StateOf<ThemeManager> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        bindMeasure(context);
        providers::ThemeAction& theme = component().theme();
        auto layout = std::make_shared<toolkit::LayoutBuilder>(
            [&theme, child = component().child()](toolkit::BuildContext&,
                                                  const toolkit::BoxConstraints& constraints) {
                theme.updateViewSize({constraints.maxWidth, constraints.maxHeight});
                return child;
            });
        return std::make_shared<AppViewScope>(component().container(),
                                              std::make_shared<AppMediaQuery>(std::move(layout)));
    }

private:
    // The view's own measurer, so code without a view measures with the same cache; a new
    // one comes with every change of the text scale or the theme above.
    void bindMeasure(toolkit::BuildContext& context)
    {
        std::shared_ptr<lumiq::Measure> measure = lumiq::Measure::sharedOf(context);
        if (measure == m_measure)
            return;
        m_measure = std::move(measure);
        component()
            .container()
            .read(providers::globalStateProvider)
            ->setMeasure(std::make_shared<KitTextMeasure>(m_measure));
    }

    std::shared_ptr<lumiq::Measure> m_measure;
};

class AppViewScopeState final : public ui::ScreenState<AppViewScope> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        const common::ViewSize size = watch(providers::viewSizeProvider);
        const bool isMobile = watch(providers::isMobileViewProvider);
        // A new version of the program rebuilds the scope as well.
        (void)watch(providers::versionProvider);
        return std::make_shared<lumiq::ViewScope>(QSizeF(size.width, size.height), isMobile,
                                                  QSizeF(), component().child());
    }
};

} // namespace

std::unique_ptr<toolkit::State> ThemeManager::createState() const
{
    return std::make_unique<ThemeManagerState>();
}

std::unique_ptr<toolkit::State> AppViewScope::createState() const
{
    return std::make_unique<AppViewScopeState>();
}

} // namespace manager
