/*
 * Builds one section's page, keeps its view across rebuilds and switches its activity with the
 * shown label. The first build creates the view and caches it under the section's global key;
 * later builds only wrap that same object again. On the mobile layout the view is placed directly,
 * on wider ones inside a cached navigator. Around either, the activity scope, ticker mode and
 * focus node take their state from one flag.
 */
#include "app/pages/home/navigation_page.h"

#include "app/pages/home/section_context_keys.h"
#include "app/ui/navigation_item_parts.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/navigation/keyboard_inset_hold.h"
#include "lumiq_ui/navigation/root_page.h"
#include "lumiq_ui/press/page_focus_scope.h"
#include "reactive/container.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/ticker_mode.h"

#include <string>

namespace home {
namespace {

// The name becomes part of the navigator's key, as in "dashboard_navigator", so it should differ
// between sections. A value outside the listed labels gets "section".
std::string navigatorNameOf(models::PageLabel label)
{
    switch (label) {
    case models::PageLabel::Dashboard:
        return "dashboard";
    case models::PageLabel::Proxies:
        return "proxies";
    case models::PageLabel::Profiles:
        return "profiles";
    case models::PageLabel::Requests:
        return "requests";
    case models::PageLabel::Logs:
        return "logs";
    case models::PageLabel::Dns:
        return "dns";
    case models::PageLabel::Resources:
        return "resources";
    case models::PageLabel::Tools:
        return "tools";
    }
    return "section";
}

class NavigationPageState final : public ui::ScreenState<NavigationPage> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const NavigationPage& page = component();
        // Runs once per state. The page's key comes from its label, so a page for another label
        // does not match this one.
        if (!m_scoped) {
            const auto builder = navigation::sectionBuilderOf(page.item());
            // Both a missing builder and an empty function are caught here; a builder that returns
            // null ends in the same zero-sized box.
            toolkit::ComponentPtr view = builder && *builder ? (*builder)(context) : nullptr;
            if (!view)
                view = toolkit::ConstrainedBox::sized(0, 0);
            // The key store is dereferenced unchecked, so the page must be given a non-null one.
            m_scoped =
                std::make_shared<lumiq::PageFocusScope>(std::make_shared<lumiq::KeyedSubtree>(
                    page.keys()->keyOf(page.item().label).key(), std::move(view)));
        }
        const models::PageLabel label = page.item().label;
        // Reduced to a yes or no for this label, so a move between two other sections leaves the
        // value as it was.
        const bool shown = watch(providers::shownPageLabelProvider.select(
            [label](models::PageLabel now) { return now == label; }));
        toolkit::ComponentPtr body = m_scoped;
        if (!page.mobile())
            body = sectionNavigator();
        // The node itself neither takes focus nor counts as a traversal stop. It serves only to
        // open or close the whole section to focus.
        toolkit::FocusOptions focus;
        focus.canRequestFocus = false;
        focus.skipTraversal = true;
        focus.descendantsAreFocusable = shown;
        return std::make_shared<lumiq::PageActivityScope>(
            shown, std::make_shared<toolkit::TickerMode>(
                       shown, std::make_shared<toolkit::Focus>(
                                  focus, std::make_shared<lumiq::KeyboardInsetHold>(body))));
    }

private:
    // Made once: its first route keeps the section's view for as long as the section lives.
    toolkit::ComponentPtr sectionNavigator()
    {
        if (m_navigator)
            return m_navigator;
        // The route is made from m_scoped, so build has to fill that before it calls this.
        toolkit::NavigatorOptions options;
        options.initialRouteObject = lumiq::RootPage(m_scoped).createRoute();
        const toolkit::Key key =
            toolkit::Key::value(navigatorNameOf(component().item().label) + "_navigator");
        m_navigator = std::make_shared<toolkit::Navigator>(std::move(options), key);
        return m_navigator;
    }

    toolkit::ComponentPtr m_scoped;
    toolkit::ComponentPtr m_navigator;
};

} // namespace

// The base class is initialised before the members, so the label is read for the key before item
// is moved from.
NavigationPage::NavigationPage(reactive::Container& container, providers::NavigationItem item,
                               bool mobile, std::shared_ptr<SectionContextKeys> keys)
    : StatefulComponent(keyFor(item.label)), m_container(container), m_item(std::move(item)),
      m_mobile(mobile), m_keys(std::move(keys))
{}

// HomePageView searches with this same function when it looks for a page by key, so page and
// lookup stay in step.
toolkit::Key NavigationPage::keyFor(models::PageLabel label)
{
    return toolkit::Key::value(static_cast<long long>(label));
}

std::unique_ptr<toolkit::State> NavigationPage::createState() const
{
    return std::make_unique<NavigationPageState>();
}

} // namespace home
