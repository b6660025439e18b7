#pragma once

#include <cstddef>
#include <string>

namespace l10n {
class AppLocalizations;
}

namespace features::settings_rows {

// The subtitle of a row that opens a map: "None" for an empty one, else "1 item", "3 items".
[[nodiscard]] std::string mapCountText(std::size_t count, const l10n::AppLocalizations& words);

} // namespace features::settings_rows
