/*
 * Builds an unfilled glyph button of size 18 with a localized tooltip, wraps it in a press effect
 * with default options and passes taps straight to the callback the owner supplied.
 */
#include "app/views/theme/reset_button.h"

#include "app/l10n/app_localizations.h"
#include "app/views/theme/theme_glyphs.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/icons/glyph_icon.h"

namespace views::theme {

toolkit::ComponentPtr ResetButton::build(toolkit::BuildContext& context) const
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    lumiq::IconButtonOptions options;
    // Copied, not moved: build is const and the component keeps its callback for later builds.
    options.onPressed = m_onPressed;
    options.icon = std::make_shared<lumiq::GlyphIcon>(resetGlyph());
    options.tooltip = QString::fromStdString(words.reset());
    options.iconSize = 18;
    options.filled = false;
    return std::make_shared<lumiq::ElasticPress>(lumiq::ElasticPressOptions{},
                                                 std::make_shared<lumiq::IconButton>(options));
}

} // namespace views::theme
