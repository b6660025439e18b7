/*
 * Looks up the nearest enclosing scope to give a sheet's content what the sheet shares with it.
 * Lookups through dependOnInherited subscribe the context to changes, while those through
 * findInherited only read. The corners take an extra step: SheetCornersScope turns a notifier into
 * an inherited value, which maybeOf then reads.
 */
#include "lumiq_ui/sheet/sheet_scopes.h"

#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/scroll_controller.h"

namespace lumiq {
namespace {

// The corners' current value, so that dependants rebuild only when it changes.
class SheetCornersValue final : public toolkit::InheritedComponent {
public:
    SheetCornersValue(toolkit::BorderRadius corners, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_corners(corners)
    {}

    [[nodiscard]] const toolkit::BorderRadius& corners() const { return m_corners; }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        // Compares radii, not notifiers, so a rebuild with equal corners leaves dependants alone.
        return static_cast<const SheetCornersValue&>(old).m_corners != m_corners;
    }

private:
    toolkit::BorderRadius m_corners;
};

} // namespace

toolkit::ComponentPtr SheetCornersScope::build(toolkit::BuildContext&) const
{
    // Each notification reruns the closure, which wraps the same child object in a fresh value.
    // The notifier is held by pointer and must outlive the builder.
    return std::make_shared<toolkit::ListenableBuilder>(
        m_corners, [corners = &m_corners, child = m_child](toolkit::BuildContext&) {
            return std::make_shared<SheetCornersValue>(corners->value(), child);
        });
}

std::optional<toolkit::BorderRadius> SheetCornersScope::maybeOf(toolkit::BuildContext& context)
{
    if (const auto* scope = context.dependOnInherited<SheetCornersValue>())
        return scope->corners();
    return std::nullopt;
}

toolkit::BorderRadius bottomSheetCornersOf(toolkit::BuildContext& context)
{
    return sheetCorners(toolkit::MediaScope::displayCornerRadiiOf(context), 0.0);
}

const SheetOverhangScope* SheetOverhangScope::maybeOf(toolkit::BuildContext& context)
{
    return context.dependOnInherited<SheetOverhangScope>();
}

toolkit::ValueNotifier<double>* SheetOverhangScope::liftOf(toolkit::BuildContext& context)
{
    const SheetOverhangScope* scope = maybeOf(context);
    // The dependency covers a swapped notifier, not a moving lift; callers listen to the notifier
    // for that.
    return scope ? &scope->lift() : nullptr;
}

SheetDismissNotifier* SheetDismissScope::handlerOf(toolkit::BuildContext& context)
{
    const auto* scope = context.findInherited<SheetDismissScope>();
    return scope ? scope->m_handler : nullptr;
}

const SheetScrollFactory* SheetScrollScope::factoryOf(toolkit::BuildContext& context)
{
    const auto* scope = context.findInherited<SheetScrollScope>();
    return scope ? &scope->factory() : nullptr;
}

std::unique_ptr<toolkit::ScrollController>
createPageScrollController(toolkit::BuildContext& context, double initialScrollOffset)
{
    // There may be no scope, or a scope whose factory tests false; either way the page gets a
    // plain controller.
    if (const SheetScrollFactory* factory = SheetScrollScope::factoryOf(context);
        factory && *factory)
        return (*factory)(initialScrollOffset);
    return std::make_unique<toolkit::ScrollController>(initialScrollOffset);
}

} // namespace lumiq
