/*
 * Answers questions about the window one aspect at a time: a listening lookup registers the
 * context for just the aspect it reads, and on an update `changed` compares the old and new value
 * of an aspect. The scope as a whole notifies when one of the three differs, a reader when one of
 * its own does. A resize from 800 to 900 wide with the same flag therefore concerns readers of the
 * size, but not those of isMobileOf.
 */
#include "lumiq_ui/kit/view_scope.h"

#include <algorithm>
#include <stdexcept>

namespace lumiq {
namespace {

// Sizes compare by value, except that a NaN side always counts as a change.
bool sameSize(QSizeF a, QSizeF b)
{
    // The sides are compared one by one because QSizeF's own == is approximate and could miss a
    // very small change.
    return a.width() == b.width() && a.height() == b.height();
}

} // namespace

const ViewScope& ViewScope::required(const ViewScope* scope)
{
    if (!scope)
        throw std::logic_error("ViewScope lookup found no ViewScope above this place; every "
                               "window places one above its root view");
    return *scope;
}

bool ViewScope::isMobileOf(toolkit::BuildContext& context, Listen listen)
{
    // findInherited registers nothing, so the caller is not rebuilt when the flag flips.
    if (listen == Listen::No)
        return required(context.findInherited<ViewScope>()).m_isMobile;
    return required(dependOnAspect<ViewScope>(context, ViewScopeAspect::IsMobile)).m_isMobile;
}

QSizeF ViewScope::windowControlsOf(toolkit::BuildContext& context)
{
    return required(dependOnAspect<ViewScope>(context, ViewScopeAspect::WindowControls))
        .m_windowControls;
}

QSizeF ViewScope::sizeOf(toolkit::BuildContext& context)
{
    return required(dependOnAspect<ViewScope>(context, ViewScopeAspect::Size)).m_size;
}

bool ViewScope::changed(const ViewScope& old, ViewScopeAspect aspect) const
{
    switch (aspect) {
    case ViewScopeAspect::Size:
        return !sameSize(old.m_size, m_size);
    case ViewScopeAspect::IsMobile:
        return old.m_isMobile != m_isMobile;
    case ViewScopeAspect::WindowControls:
        return !sameSize(old.m_windowControls, m_windowControls);
    }
    // Reached only by a value outside the enum, which counts as changed: the cost is at most a
    // needless rebuild.
    return true;
}

bool ViewScope::updateShouldNotify(const InheritedComponent& old) const
{
    const auto& previous = static_cast<const ViewScope&>(old);
    return changed(previous, ViewScopeAspect::Size) ||
           changed(previous, ViewScopeAspect::IsMobile) ||
           changed(previous, ViewScopeAspect::WindowControls);
}

bool ViewScope::updateShouldNotifyAspects(const InheritedModel& old,
                                          const std::set<ViewScopeAspect>& aspects) const
{
    const auto& previous = static_cast<const ViewScope&>(old);
    // With an empty set this is false, so a reader without aspects is not notified here.
    return std::any_of(aspects.begin(), aspects.end(),
                       [&](ViewScopeAspect aspect) { return changed(previous, aspect); });
}

} // namespace lumiq
