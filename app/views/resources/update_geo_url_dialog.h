#pragma once

#include "app/models/quelt_config/overlay_enums.h"

#include "lumiq_ui/controls/input_dialog.h"
#include "reactive/lifetime_token.h"
#include "toolkit/widgets/build_context.h"

#include <QCoroTask>

#include <string>

namespace l10n {
class AppLocalizations;
}
namespace reactive {
class Container;
}

namespace views::resources {

// The input dialog that changes a geo-data file's download URL: titled with the file's name,
// offering a reset to its default URL, refusing an empty text or one that is no URL.
[[nodiscard]] lumiq::InputDialogOptions updateGeoUrlFormDialog(const l10n::AppLocalizations& words,
                                                               models::GeoResource resource,
                                                               const std::string& configuredUrl);

// Asks for the file's new URL and stores a changed one while the row is still shown; downloads
// nothing. A refusal shows in a dialog titled with the file's name.
QCoro::Task<void> editGeoUrl(toolkit::BuildContext& context, reactive::Container& container,
                             models::GeoResource resource, std::string configuredUrl,
                             reactive::LifetimeToken::Watch row);

} // namespace views::resources
