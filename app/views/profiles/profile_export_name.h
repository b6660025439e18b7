#pragma once

#include <string>

namespace views::profiles {

// The file name the save dialog proposes for a profile's configuration: its label, with
// ".yaml" added unless it already ends in ".yaml" or ".yml" in any case. A label is the
// user's free text, so the characters a Windows file name cannot hold become "_": a "/" or
// "\" would otherwise point the dialog at another folder.
[[nodiscard]] std::string profileExportName(const std::string& label);

} // namespace views::profiles
