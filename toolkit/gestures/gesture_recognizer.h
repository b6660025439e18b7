#pragma once

#include "toolkit/gestures/gesture_arena.h"

#include <optional>
#include <set>

namespace toolkit {

class GestureBinding;

// Turns raw pointer events into one kind of gesture. A detector offers it every down that hits
// its box; the recogniser takes the pointers it cares about (by device kind and button) and
// competes for them in the arena.
class GestureRecognizer : public GestureArenaMember {
public:
    explicit GestureRecognizer(GestureBinding& binding) : m_binding(binding) {}
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    // Offers a down event, in the coordinates of the detector's box.
    void addPointer(const PointerEvent& down);
    // Limits the recogniser to some kinds of device; none means all.
    void setSupportedDevices(std::optional<std::set<PointerDeviceKind>> kinds)
    {
        m_supportedDevices = std::move(kinds);
    }

protected:
    [[nodiscard]] virtual bool isPointerAllowed(const PointerEvent& down) const;
    virtual void addAllowedPointer(const PointerEvent& down) = 0;
    [[nodiscard]] GestureBinding& binding() const { return m_binding; }

private:
    GestureBinding& m_binding;
    std::optional<std::set<PointerDeviceKind>> m_supportedDevices;
};

} // namespace toolkit
