#pragma once

#include "app/xboard/shell/tabs/home/xb_orb_face.h"

#include "toolkit/widgets/stateful_component.h"

#include <chrono>
#include <optional>

namespace xbpanel {

// The disc in the middle of the connect orb: the icon of its state and, when given, its captions
// inside. Its colours move between resting and active (connecting, connected) over kLook, at
// once under reduced motion.
class XbOrbCore final : public toolkit::StatefulComponent {
public:
    static constexpr std::chrono::milliseconds kLook{300};

    XbOrbCore(double diameter, XbConnState state, std::optional<XbOrbCaptions> captions)
        : m_diameter(diameter), m_state(state), m_captions(std::move(captions))
    {}

    [[nodiscard]] double diameter() const { return m_diameter; }
    [[nodiscard]] XbConnState state() const { return m_state; }
    [[nodiscard]] const std::optional<XbOrbCaptions>& captions() const { return m_captions; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    double m_diameter;
    XbConnState m_state;
    std::optional<XbOrbCaptions> m_captions;
};

} // namespace xbpanel
