#pragma once

#include "toolkit/scheduler/animation.h"

namespace toolkit {

// Shows the value and status of a parent that can be swapped at any time; without a parent it
// holds still at the value and status it last had. Listeners stay registered across swaps and
// are told when a swap changes what they see. The parent must stay alive while it is set.
class ProxyAnimation final : public Animation<double> {
public:
    explicit ProxyAnimation(double value = 0.0) : m_heldValue(value) {}
    ~ProxyAnimation() override { setParent(nullptr); }
    ProxyAnimation(const ProxyAnimation&) = delete;
    ProxyAnimation& operator=(const ProxyAnimation&) = delete;

    [[nodiscard]] Animation<double>* parent() const { return m_parent; }
    void setParent(Animation<double>* parent);

    [[nodiscard]] double value() const override
    {
        return m_parent ? m_parent->value() : m_heldValue;
    }
    [[nodiscard]] AnimationStatus status() const override
    {
        return m_parent ? m_parent->status() : m_heldStatus;
    }
    [[nodiscard]] ListenerId addListener(std::function<void()> listener) override
    {
        return m_listeners.add(std::move(listener));
    }
    void removeListener(ListenerId id) override { m_listeners.remove(id); }
    [[nodiscard]] ListenerId addStatusListener(std::function<void()> listener) override
    {
        return m_statusListeners.add(std::move(listener));
    }
    void removeStatusListener(ListenerId id) override { m_statusListeners.remove(id); }

private:
    void reportStatus();

    Animation<double>* m_parent = nullptr;
    ListenerId m_parentListener = 0;
    ListenerId m_parentStatusListener = 0;
    double m_heldValue;
    AnimationStatus m_heldStatus = AnimationStatus::Dismissed;
    // What the status listeners were last told. A parent can change its status and then be
    // swapped out before it tells this proxy (a route gone once its exit ends): the swap must
    // still report the change.
    AnimationStatus m_reportedStatus = AnimationStatus::Dismissed;
    ListenerList m_listeners;
    ListenerList m_statusListeners;
};

} // namespace toolkit
