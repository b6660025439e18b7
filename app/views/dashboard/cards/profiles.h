#pragma once

#include "app/models/profile/profile.h"

#include "lumiq_ui/theme/app_text_style.h"

#include "toolkit/painting/color.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>

#include <optional>

namespace reactive {
class Container;
}

namespace toolkit {
class BuildContext;
}

namespace views::dashboard {

// The current profile: its name, its kind or the days its subscription has left, when it was
// updated, and at the bottom the subscription's use as a wavy meter, or the counts of the
// applied configuration. It updates a subscription, switches to another profile and opens the
// profile (its editor for a custom one, else its detail sheet).
class ProfilesCard final : public toolkit::StatefulComponent {
public:
    explicit ProfilesCard(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

// The used share as a wave from the start, the rest as a straight track and an end dot while
// not all is used; all strokes 4 wide with round ends.
class WavyProgressPainter final : public toolkit::CustomPainter {
public:
    WavyProgressPainter(double progress, toolkit::Color wave, toolkit::Color track)
        : m_progress(progress), m_wave(wave), m_track(track)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override;
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override;

    static constexpr double kStroke = 4;
    static constexpr double kAmplitude = 3;
    static constexpr double kWavelength = 12;

private:
    double m_progress;
    toolkit::Color m_wave;
    toolkit::Color m_track;
};

// Opens what the card opens for the profile: the profile list without one, a custom profile's
// editor, else the detail sheet. Ends once it has closed.
QCoro::Task<void> openCurrentProfile(toolkit::BuildContext& context, reactive::Container& container,
                                     std::optional<models::Profile> profile);
// The profile list in its sheet form, to choose the current profile.
QCoro::Task<void> showProfilesSheet(toolkit::BuildContext& context, reactive::Container& container);

} // namespace views::dashboard
