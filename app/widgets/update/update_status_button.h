#pragma once

#include "app/models/common/update_download.h"

#include <optional>
#include <string>

namespace l10n {
class AppLocalizations;
}

namespace widgets {

enum class UpdateStatusIcon { CheckCircle, Cloud };
// What a confirmed press does.
enum class UpdateStatusPress { Install, CancelDownload };

struct UpdateStatusConfirmation {
    std::string title;
    std::string text;
    // Empty for the dialog's own confirm text.
    std::string confirmText;
    bool destructive = false;
    friend bool operator==(const UpdateStatusConfirmation&,
                           const UpdateStatusConfirmation&) = default;
};

struct UpdateStatusButtonModel {
    UpdateStatusIcon icon = UpdateStatusIcon::Cloud;
    std::string label;
    std::string tooltip;
    // Filled with the success container colour, as tinted glass where the glass style is on.
    bool filled = false;
    UpdateStatusConfirmation confirmation;
    UpdateStatusPress press = UpdateStatusPress::CancelDownload;
    friend bool operator==(const UpdateStatusButtonModel&,
                           const UpdateStatusButtonModel&) = default;
};

// What a ready update says of itself: installing it restarts the program.
[[nodiscard]] std::string readyText(const l10n::AppLocalizations& messages);

// The button beside the window's title while an update is fetched or ready; none otherwise.
// A download of unknown size shows the bytes received instead of a percentage.
[[nodiscard]] std::optional<UpdateStatusButtonModel>
updateStatusButton(const models::UpdateDownload& download, const l10n::AppLocalizations& messages);

} // namespace widgets
