#include "lumiq_ui/chrome/disclaimer_prompt.h"

#include "lumiq_ui/navigation/navigator.h"

#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/overlay.h"

#include <any>

namespace lumiq {
namespace {

QCoro::Task<bool> acceptedBy(QCoro::Task<toolkit::RouteResult> closing)
{
    const toolkit::RouteResult result = co_await std::move(closing);
    const bool* accepted = result ? std::any_cast<bool>(&*result) : nullptr;
    co_return accepted&&* accepted;
}

QCoro::Task<bool> declined()
{
    co_return false;
}

} // namespace

QCoro::Task<bool> showDisclaimer(const toolkit::GlobalKey& rootNavigator,
                                 const std::function<toolkit::ComponentPtr()>& buildView)
{
    // The navigator's own context lies above the scope it publishes; its overlay's lies inside,
    // so a push from there lands on this navigator and not on one around it.
    auto* navigator = rootNavigator.currentState<toolkit::NavigatorState>();
    toolkit::OverlayState* overlay = navigator ? navigator->overlay() : nullptr;
    if (!overlay)
        return declined();
    return acceptedBy(BaseNavigator::push(overlay->context(), buildView()));
}

} // namespace lumiq
