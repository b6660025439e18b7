#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace lumiq {
struct ColorScheme;
enum class SurfaceLevel;
} // namespace lumiq

namespace widgets {

enum class RecordTone { Neutral, Warning, Error };

struct RecordToneColors {
    toolkit::Color background;
    toolkit::Color foreground;

    bool operator==(const RecordToneColors&) const = default;
};

// A neutral label sits on the surface one level above `raised`'s context (passed in as that
// raised level); warnings and errors on their container colours.
[[nodiscard]] RecordToneColors recordToneColors(RecordTone tone, const lumiq::ColorScheme& scheme,
                                                lumiq::SurfaceLevel raised);

// A small tag in a record's header (a rule, a network, a failure), coloured by its tone;
// pressable when it has a tap.
class RecordLabel final : public toolkit::StatelessComponent {
public:
    RecordLabel(QString label, RecordTone tone = RecordTone::Neutral,
                std::function<void()> onTap = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_label(std::move(label)), m_tone(tone),
          m_onTap(std::move(onTap))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_label;
    RecordTone m_tone;
    std::function<void()> m_onTap;
};

} // namespace widgets
