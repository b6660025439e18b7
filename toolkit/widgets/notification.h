#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace toolkit {

class BuildContext;

// A message that travels up the tree from where it is dispatched, through every notification
// listener above, nearest first, until one of them stops it.
class Notification {
public:
    virtual ~Notification() = default;

    // Sends the notification up from `target` (a listener at the target itself hears it too).
    void dispatch(BuildContext& target);

protected:
    // Each element the notification passes on its way up, before its listener (if any) hears it.
    virtual void visitAncestor(const Element& element) { (void)element; }
};

// Hears the notifications from its subtree. The callback returns true to stop the notification
// there; false lets it travel on.
class NotificationListenerBase : public StatelessComponent {
public:
    NotificationListenerBase(ComponentPtr child, Key key)
        : StatelessComponent(std::move(key)), m_child(std::move(child))
    {}

    [[nodiscard]] ComponentPtr build(BuildContext&) const override { return m_child; }
    [[nodiscard]] virtual bool handle(Notification& notification) const = 0;

private:
    ComponentPtr m_child;
};

// A listener for notifications of type T (and its subclasses).
template <typename T>
class NotificationListener final : public NotificationListenerBase {
public:
    using Callback = std::function<bool(T& notification)>;

    NotificationListener(Callback onNotification, ComponentPtr child, Key key = {})
        : NotificationListenerBase(std::move(child), std::move(key)),
          m_onNotification(std::move(onNotification))
    {}

    [[nodiscard]] bool handle(Notification& notification) const override
    {
        auto* typed = dynamic_cast<T*>(&notification);
        return typed && m_onNotification && m_onNotification(*typed);
    }

private:
    Callback m_onNotification;
};

} // namespace toolkit
