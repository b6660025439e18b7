#pragma once

#include "toolkit/foundation/listenable.h"

namespace toolkit {

enum class AnimationStatus { Dismissed, Forward, Reverse, Completed };

// A value that changes over time, with listeners for the value and for the status.
template <typename T>
class Animation : public Listenable {
public:
    [[nodiscard]] virtual T value() const = 0;
    [[nodiscard]] virtual AnimationStatus status() const = 0;

    [[nodiscard]] virtual ListenerId addStatusListener(std::function<void()> listener) = 0;
    virtual void removeStatusListener(ListenerId id) = 0;

    [[nodiscard]] bool isDismissed() const { return status() == AnimationStatus::Dismissed; }
    [[nodiscard]] bool isCompleted() const { return status() == AnimationStatus::Completed; }
    [[nodiscard]] bool isAnimating() const
    {
        return status() == AnimationStatus::Forward || status() == AnimationStatus::Reverse;
    }
    // Whether the animation runs or last ran towards its end.
    [[nodiscard]] bool isForwardOrCompleted() const
    {
        return status() == AnimationStatus::Forward || status() == AnimationStatus::Completed;
    }
};

// An animation that derives its value from a parent and forwards the parent's notifications.
// The parent must outlive it.
template <typename T, typename Parent = double>
class DerivedAnimation : public Animation<T> {
public:
    explicit DerivedAnimation(Animation<Parent>& parent) : m_parent(parent) {}

    [[nodiscard]] AnimationStatus status() const override { return m_parent.status(); }
    [[nodiscard]] ListenerId addListener(std::function<void()> listener) override
    {
        return m_parent.addListener(std::move(listener));
    }
    void removeListener(ListenerId id) override { m_parent.removeListener(id); }
    [[nodiscard]] ListenerId addStatusListener(std::function<void()> listener) override
    {
        return m_parent.addStatusListener(std::move(listener));
    }
    void removeStatusListener(ListenerId id) override { m_parent.removeStatusListener(id); }

protected:
    [[nodiscard]] const Animation<Parent>& parent() const { return m_parent; }

private:
    Animation<Parent>& m_parent;
};

// An animation that never moves: a fixed value, for a place that wants an animation when
// nothing runs (a route without a next one).
class StoppedAnimation final : public Animation<double> {
public:
    explicit StoppedAnimation(double value = 0.0,
                              AnimationStatus status = AnimationStatus::Dismissed)
        : m_value(value), m_status(status)
    {}

    [[nodiscard]] double value() const override { return m_value; }
    [[nodiscard]] AnimationStatus status() const override { return m_status; }
    [[nodiscard]] ListenerId addListener(std::function<void()>) override { return 0; }
    void removeListener(ListenerId) override {}
    [[nodiscard]] ListenerId addStatusListener(std::function<void()>) override { return 0; }
    void removeStatusListener(ListenerId) override {}

private:
    double m_value;
    AnimationStatus m_status;
};

} // namespace toolkit
