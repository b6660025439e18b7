#pragma once

#include "lumiq_ui/hct/argb.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/widgets/stateful_component.h"

#include <chrono>

namespace widgets {

inline constexpr std::chrono::milliseconds kPaletteResize{250};

// The colour picker: a segmented control over the preset grid, the spectrum and the sliders,
// all reading and writing the host's colour. The host's holder is the result; the picker keeps
// only how it shows it. Switching between the ways eases the height to the new one.
class Palette final : public toolkit::StatefulComponent {
public:
    // The holder must outlive the view.
    explicit Palette(toolkit::ValueNotifier<lumiq::Argb>& controller, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_controller(&controller)
    {}

    [[nodiscard]] toolkit::ValueNotifier<lumiq::Argb>& controller() const { return *m_controller; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    toolkit::ValueNotifier<lumiq::Argb>* m_controller;
};

} // namespace widgets
