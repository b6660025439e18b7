#pragma once

#include <functional>
#include <utility>

namespace lumiq {

// A callback bound to the object that answers it, compared by that object: scopes that hand a
// callback down tell their dependants only when it comes from another object, not each time
// the callback is made afresh in a build.
template <typename Signature>
class BoundCallback {
public:
    BoundCallback() = default;
    BoundCallback(const void* target, std::function<Signature> call)
        : m_target(target), m_call(std::move(call))
    {}

    [[nodiscard]] explicit operator bool() const { return static_cast<bool>(m_call); }
    template <typename... Args>
    decltype(auto) operator()(Args&&... args) const
    {
        return m_call(std::forward<Args>(args)...);
    }
    [[nodiscard]] const void* target() const { return m_target; }

    bool operator==(const BoundCallback& other) const
    {
        return m_target == other.m_target &&
               static_cast<bool>(m_call) == static_cast<bool>(other.m_call);
    }

private:
    const void* m_target = nullptr;
    std::function<Signature> m_call;
};

} // namespace lumiq
