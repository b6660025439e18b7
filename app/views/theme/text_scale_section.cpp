/*
 * Chooses the text factor to show and writes changes to the theme setting. A drag value, while one
 * is held, outranks both the stored and the system factor. Changes to the setting go through one
 * method that drops the drag value first, so the setting decides again.
 */
#include "app/views/theme/text_scale_section.h"

#include "app/providers/settings_holders.h"

#include "reactive/container.h"

#include <algorithm>
#include <cmath>

namespace views::theme {

double clampedTextScale(double factor)
{
    return std::clamp(factor, kLeastTextScale, kGreatestTextScale);
}

std::string textScalePercent(double factor)
{
    // Rounding, not truncation: 1.15 * 100 comes out just below 115 in binary and would read 114%.
    return std::to_string(std::lround(factor * 100)) + "%";
}

TextScaleSection::TextScaleSection(reactive::Container& container, double systemFactor)
    : m_container(container), m_systemFactor(clampedTextScale(systemFactor))
{}

models::TextScale TextScaleSection::stored() const
{
    return m_container.read(providers::themeSettingProvider).textScale;
}

double TextScaleSection::shownFactor() const
{
    if (m_dragFactor)
        return *m_dragFactor;
    const models::TextScale scale = stored();
    return scale.enable ? scale.scale : m_systemFactor;
}

bool TextScaleSection::showsReset() const
{
    const models::TextScale scale = stored();
    return scale.enable && scale.scale != 1.0;
}

void TextScaleSection::setCustom(bool enable)
{
    write({enable, stored().scale});
}

void TextScaleSection::release(double factor)
{
    // Carries the enable flag over, so a release alters the factor alone.
    write({stored().enable, factor});
}

void TextScaleSection::reset()
{
    write({stored().enable, 1.0});
}

void TextScaleSection::write(models::TextScale scale)
{
    m_dragFactor.reset();
    m_container.notifier(providers::themeSettingProvider)->update([&](models::ThemeProps theme) {
        theme.textScale = scale;
        return theme;
    });
}

} // namespace views::theme
