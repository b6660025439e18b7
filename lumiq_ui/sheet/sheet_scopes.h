#pragma once

#include "lumiq_ui/kit/bound_callback.h"
#include "lumiq_ui/sheet/sheet_corners.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/painting/border_radius.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace toolkit {
class BuildContext;
class ScrollController;
} // namespace toolkit

namespace lumiq {

// The scopes a sheet hands its content: its corners, how far a drag has pulled it below its
// first detent, what replaces the plain pop when it is dismissed, and where its pages' scroll
// controllers come from.

// The corner radii of the bottom sheet around the context, as they change with its expansion.
class SheetCornersScope final : public toolkit::StatelessComponent {
public:
    SheetCornersScope(toolkit::ValueNotifier<toolkit::BorderRadius>& corners,
                      toolkit::ComponentPtr child)
        : m_corners(corners), m_child(std::move(child))
    {}

    // The nearest sheet's corners, none outside a bottom sheet; the context rebuilds whenever
    // they change.
    [[nodiscard]] static std::optional<toolkit::BorderRadius>
    maybeOf(toolkit::BuildContext& context);

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ValueNotifier<toolkit::BorderRadius>& m_corners;
    toolkit::ComponentPtr m_child;
};

// The corners of a bottom sheet resting on the bottom edge of the context's display.
[[nodiscard]] toolkit::BorderRadius bottomSheetCornersOf(toolkit::BuildContext& context);

// How far a drag has pulled the sheet below its first detent, and whether the sheet fits its
// content.
class SheetOverhangScope final : public toolkit::InheritedComponent {
public:
    SheetOverhangScope(toolkit::ValueNotifier<double>& lift, bool fitsContent,
                       toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_lift(&lift), m_fitsContent(fitsContent)
    {}

    [[nodiscard]] toolkit::ValueNotifier<double>& lift() const { return *m_lift; }
    [[nodiscard]] bool fitsContent() const { return m_fitsContent; }

    [[nodiscard]] static const SheetOverhangScope* maybeOf(toolkit::BuildContext& context);
    [[nodiscard]] static toolkit::ValueNotifier<double>* liftOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        const auto& before = static_cast<const SheetOverhangScope&>(old);
        return before.m_lift != m_lift || before.m_fitsContent != m_fitsContent;
    }

private:
    toolkit::ValueNotifier<double>* m_lift;
    bool m_fitsContent;
};

// What runs instead of the plain pop when the sheet is dismissed (by its barrier, a fling or
// the back key); a nested stack of pages installs its own while it is shown.
using SheetDismissHandler = std::function<QCoro::Task<void>()>;
using SheetDismissNotifier = toolkit::ValueNotifier<SheetDismissHandler>;

class SheetDismissScope final : public toolkit::InheritedComponent {
public:
    SheetDismissScope(SheetDismissNotifier& handler, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_handler(&handler)
    {}

    // Read without depending: the handler is installed and called outside of build.
    [[nodiscard]] static SheetDismissNotifier* handlerOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const SheetDismissScope&>(old).m_handler != m_handler;
    }

private:
    SheetDismissNotifier* m_handler;
};

// Makes scroll controllers whose scroll views hand their drags over to the sheet.
using SheetScrollFactory =
    BoundCallback<std::unique_ptr<toolkit::ScrollController>(double initialScrollOffset)>;

class SheetScrollScope final : public toolkit::InheritedComponent {
public:
    SheetScrollScope(SheetScrollFactory factory, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_factory(std::move(factory))
    {}

    [[nodiscard]] const SheetScrollFactory& factory() const { return m_factory; }
    // The nearest sheet's factory, none outside a sheet; read without depending.
    [[nodiscard]] static const SheetScrollFactory* factoryOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const SheetScrollScope&>(old).m_factory != m_factory;
    }

private:
    SheetScrollFactory m_factory;
};

// A page's scroll controller: the sheet's when the page lies in one, so that its scroll view
// hands over to the sheet, else a plain one.
[[nodiscard]] std::unique_ptr<toolkit::ScrollController>
createPageScrollController(toolkit::BuildContext& context, double initialScrollOffset = 0.0);

} // namespace lumiq
