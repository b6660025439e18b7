/*
 * Picks a background and foreground pair for a tone and draws the label as a tonal chip with it.
 * The colour choice is a free function that takes the scheme and surface level as arguments, so it
 * needs no build context.
 */
#include "app/widgets/records/record_label.h"

#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/toggles/chip.h"

namespace widgets {

RecordToneColors recordToneColors(RecordTone tone, const lumiq::ColorScheme& scheme,
                                  lumiq::SurfaceLevel raised)
{
    switch (tone) {
    case RecordTone::Warning:
        return {toolkit::Color(scheme.warningContainer()),
                toolkit::Color(scheme.onWarningContainer())};
    case RecordTone::Error:
        return {toolkit::Color(scheme.errorContainer), toolkit::Color(scheme.onErrorContainer)};
    case RecordTone::Neutral:
        // Leaves the switch for the shared return below, which also serves any value outside the
        // enumerators.
        break;
    }
    return {toolkit::Color(lumiq::colorIn(raised, scheme)),
            toolkit::Color(scheme.onSurfaceVariant)};
}

toolkit::ComponentPtr RecordLabel::build(toolkit::BuildContext& context) const
{
    // The raised level is resolved where the label is built, so a neutral label follows the
    // surface it sits on.
    const RecordToneColors colors = recordToneColors(m_tone, lumiq::colorSchemeOf(context),
                                                     lumiq::raisedSurfaceLevelOf(context));
    return std::make_shared<lumiq::TonalChip>(
        lumiq::TonalChipOptions{m_label, colors.background, colors.foreground, m_onTap});
}

} // namespace widgets
