/*
 * Words a map's size for a row's subtitle, taking zero out before the counted message is asked
 * for.
 */
#include "app/features/settings_rows/map_count_text.h"

#include "app/l10n/app_localizations.h"

namespace features::settings_rows {

std::string mapCountText(std::size_t count, const l10n::AppLocalizations& words)
{
    if (count == 0)
        return words.none();
    return words.itemsCount(count);
}

} // namespace features::settings_rows
