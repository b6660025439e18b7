#pragma once

#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/stateless_component.h"

#include <chrono>
#include <vector>

namespace toolkit {
class ModalRoute;
}

namespace lumiq {

// The navigator inside a sheet that holds the sheet's pages. It behaves as any navigator; its
// kind tells the kit's routes that the sheet's own route, not this navigator, is where modal
// routes go and what moves the pages.
class SheetPagesNavigator final : public toolkit::StatelessComponent {
public:
    explicit SheetPagesNavigator(toolkit::NavigatorOptions options,
                                 toolkit::GlobalKey key = toolkit::GlobalKey())
        : m_options(std::move(options)), m_key(std::move(key))
    {}

    [[nodiscard]] const toolkit::GlobalKey& navigatorKey() const { return m_key; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    // Whether the navigator is the one a sheet pages navigator shows.
    [[nodiscard]] static bool holds(toolkit::NavigatorState& navigator);

private:
    toolkit::NavigatorOptions m_options;
    toolkit::GlobalKey m_key;
};

// Whether the nearest navigator of the context holds a sheet's pages.
[[nodiscard]] bool isInSheetPagesNavigator(toolkit::BuildContext& context);

// The navigator that the kit's modal routes go on: the nearest one that does not hold a sheet's
// pages, so that a sheet opened from a page inside a sheet covers that sheet. The context must
// lie under such a navigator.
[[nodiscard]] toolkit::NavigatorState& hostNavigatorOf(toolkit::BuildContext& context);

// The routes whose motion moves the context, innermost first: its own route, then, while a
// route's navigator holds a sheet's pages, the route that shows that sheet.
[[nodiscard]] std::vector<toolkit::ModalRoute*> enclosingRoutesOf(toolkit::BuildContext& context);

// One frame period of the display that shows the context, in whole microseconds; zero when no
// view or no positive refresh rate is known.
[[nodiscard]] std::chrono::microseconds frameIntervalOf(toolkit::BuildContext& context);
[[nodiscard]] std::chrono::microseconds frameIntervalAt(double refreshRate);

} // namespace lumiq
