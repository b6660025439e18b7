#include "lumiq_ui/chrome/scaffold_bar.h"

#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/sheet/sheet_header.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/foundation/merged_listenable.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/stack_components.h"

#include <algorithm>

namespace lumiq {
namespace {

constexpr double kLoadingStripHeight = 3.0;

toolkit::Listenable& neverNotifying()
{
    static toolkit::MergedListenable none({});
    return none;
}

// Keeps a bar's content clear of window controls drawn over the window's top-left corner: on
// the pages pushed over the root navigator's first, where such controls sit over the bar.
class WindowControlsClearance final : public toolkit::StatelessComponent {
public:
    explicit WindowControlsClearance(toolkit::ComponentPtr child) : m_child(std::move(child)) {}

    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const QSizeF controls = ViewScope::windowControlsOf(context);
        if (controls.isEmpty())
            return m_child;
        toolkit::ModalRoute* route = toolkit::ModalRoute::of(context);
        toolkit::NavigatorState* root =
            toolkit::Navigator::of(context, toolkit::NavigatorLookup::Root);
        const toolkit::MediaFacts* facts = toolkit::MediaScope::maybeOf(context);
        if (!route || !facts || route->navigator() != root || route->isFirst() || !route->opaque())
            return m_child;
        toolkit::MediaFacts cleared = *facts;
        cleared.padding.left = std::max(cleared.padding.left, controls.width());
        return std::make_shared<toolkit::MediaScope>(cleared, m_child);
    }

private:
    toolkit::ComponentPtr m_child;
};

} // namespace

toolkit::ComponentPtr ScaffoldBar::build(toolkit::BuildContext&) const
{
    toolkit::Listenable& listenable =
        m_options.listenable ? *m_options.listenable : neverNotifying();
    auto content = std::make_shared<toolkit::ListenableBuilder>(
        listenable, [options = m_options](toolkit::BuildContext& here) -> toolkit::ComponentPtr {
            toolkit::ComponentPtr built = options.builder ? options.builder(here) : nullptr;
            if (options.compact)
                return built;
            const toolkit::Color color = options.color.value_or(
                toolkit::Color(colorIn(SurfaceLevel::Page, colorSchemeOf(here))));
            // Solid over the whole bar, the title included; only the overhang below it fades,
            // so rows scrolled under the bar vanish beneath it instead of showing through.
            return std::make_shared<FloatingHeader>(
                color, 1.0, kHeaderOverhang,
                std::make_shared<WindowControlsClearance>(std::move(built)));
        });
    std::vector<toolkit::ComponentPtr> layers{std::move(content)};
    if (m_options.loading) {
        toolkit::Positioned::Edges strip;
        strip.left = strip.right = 0.0;
        strip.bottom = -kLoadingStripHeight;
        strip.height = kLoadingStripHeight;
        toolkit::ValueNotifier<bool>& loading = *m_options.loading;
        layers.push_back(std::make_shared<toolkit::Positioned>(
            strip, std::make_shared<toolkit::ListenableBuilder>(
                       loading, [&loading](toolkit::BuildContext&) {
                           return std::make_shared<LoadingBar>(loading.value());
                       })));
    }
    return std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::bottomCenter);
}

} // namespace lumiq
