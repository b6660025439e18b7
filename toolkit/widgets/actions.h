#pragma once

#include "toolkit/widgets/intent.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace toolkit {

class FocusManager;

// Does what an intent asks, when enabled.
class Action {
public:
    virtual ~Action() = default;
    [[nodiscard]] virtual bool isEnabled(const Intent&) const { return true; }
    virtual void invoke(const Intent& intent) = 0;
};

class CallbackAction final : public Action {
public:
    explicit CallbackAction(std::function<void(const Intent&)> callback)
        : m_callback(std::move(callback))
    {}
    void invoke(const Intent& intent) override { m_callback(intent); }

private:
    std::function<void(const Intent&)> m_callback;
};

using ActionMap = std::map<std::type_index, std::shared_ptr<Action>>;

// An entry of an action map for intents of type I that runs a callback.
template <typename I>
[[nodiscard]] ActionMap::value_type actionFor(std::function<void()> callback)
{
    return {typeid(I), std::make_shared<CallbackAction>([callback](const Intent&) { callback(); })};
}

// Makes actions available to its subtree. An intent raised somewhere goes to the nearest
// enabled action for its type above that place.
class Actions final : public StatelessComponent {
public:
    Actions(ActionMap actions, ComponentPtr child, Key key = {})
        : StatelessComponent(std::move(key)), m_actions(std::move(actions)),
          m_child(std::move(child))
    {}

    ComponentPtr build(BuildContext&) const override { return m_child; }
    [[nodiscard]] const ActionMap& actions() const { return m_actions; }

    // Invokes the nearest enabled action for the intent above the context; returns whether one
    // ran.
    static bool maybeInvoke(BuildContext& context, const Intent& intent);
    // The actions every view has without asking: moving focus.
    static bool invokeDefault(FocusManager& focus, const Intent& intent);

private:
    ActionMap m_actions;
    ComponentPtr m_child;
};

} // namespace toolkit
