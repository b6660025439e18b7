/*
 * Works out a route's place by comparing its address with the navigator's history, and gives the
 * default hooks for installing and popping. By default a pop leaves at once: didPop calls
 * finishLeaving, which reports to the navigator. Without a navigator the place queries answer
 * false and finishLeaving does nothing.
 */
#include "toolkit/widgets/route.h"

#include "toolkit/widgets/navigator.h"

#include <algorithm>

namespace toolkit {

Route::Route(RouteSettings settings) : m_settings(std::move(settings)) {}

Route::~Route()
{
    // Whoever awaits the push hears "none" rather than waiting forever.
    m_popped.complete(std::nullopt);
}

bool Route::isCurrent() const
{
    return m_navigator && m_navigator->currentRoute() == this;
}

bool Route::isFirst() const
{
    return m_navigator && !m_navigator->history().empty() &&
           m_navigator->history().front().get() == this;
}

bool Route::isActive() const
{
    if (!m_navigator)
        return false;
    const auto& history = m_navigator->history();
    return std::any_of(history.begin(), history.end(),
                       [this](const RoutePtr& route) { return route.get() == this; });
}

RoutePopDisposition Route::popDisposition() const
{
    // With a history of A then B, A gives Bubble and B gives Pop; a route without a navigator is
    // not first, so it gives Pop.
    return isFirst() ? RoutePopDisposition::Bubble : RoutePopDisposition::Pop;
}

void Route::onPopInvoked(bool didPop, const RouteResult& result)
{
    (void)didPop;
    (void)result;
}

void Route::install()
{
    m_entries = createOverlayEntries();
}

bool Route::didPop(const RouteResult& result)
{
    (void)result;
    finishLeaving();
    return true;
}

void Route::finishLeaving()
{
    if (m_navigator)
        m_navigator->finishLeaving(*this);
}

} // namespace toolkit
