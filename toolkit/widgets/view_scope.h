#pragma once

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/gestures/pointer_event.h"
#include "toolkit/widgets/app_lifecycle.h"
#include "toolkit/widgets/inherited_component.h"

#include <functional>

namespace toolkit {

class BuildContext;
class ContextMenuController;
class FocusManager;
class GestureBinding;
class HardwareKeyboard;
class TapRegionRegistry;
class TextInput;
class WindowControl;

// The services of the view a tree is shown in; they live as long as the view.
struct ViewServices {
    GestureBinding* gestures = nullptr;
    FocusManager* focus = nullptr;
    HardwareKeyboard* keyboard = nullptr;
    ValueNotifier<AppLifecycleState>* lifecycle = nullptr;
    WindowControl* window = nullptr;
    TextInput* textInput = nullptr;
    TapRegionRegistry* tapRegions = nullptr;
    ContextMenuController* contextMenus = nullptr;
    // Ends a pointer's gesture early: its listeners and recognisers are told it was cancelled
    // and it reaches nobody until it goes down again.
    std::function<void(PointerId)> cancelPointer;
};

// Publishes the view's services to its tree.
class ViewScope final : public InheritedComponent {
public:
    ViewScope(const ViewServices* services, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_services(services)
    {}

    // The services of the view; the same for the tree's whole life, so nobody depends on them.
    [[nodiscard]] static const ViewServices& of(BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const ViewScope&>(old).m_services != m_services;
    }

private:
    const ViewServices* m_services;
};

} // namespace toolkit
