#pragma once

#include "app/models/profile/profile.h"

#include <QCoroTask>

namespace reactive {
class Container;
}
namespace toolkit {
class BuildContext;
}

namespace views::profiles {

// Whether the dialog opens with the whole name selected, to be typed over.
enum class SelectName { No, Yes };

// Asks for a new name of the profile, at most 64 characters and never empty, and stores a
// name that differs from its label; the rest of the profile stays as it is stored by then,
// and a profile deleted while the dialog was open stays deleted. The context is used only to
// open the dialog.
[[nodiscard]] QCoro::Task<void> showProfileRenameDialog(toolkit::BuildContext& context,
                                                        reactive::Container& container,
                                                        models::Profile profile,
                                                        SelectName select = SelectName::No);

} // namespace views::profiles
