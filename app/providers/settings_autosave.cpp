#include "app/providers/settings_autosave.h"

#include "app/providers/config_provider.h"
#include "app/providers/store_action.h"

#include "reactive/container.h"

namespace providers {

SettingsAutosave::SettingsAutosave(reactive::Container& container, StoreAction& storeAction)
    // The container tells of a new document only when it differs from the previous one, and
    // never for the document the holders were seeded with.
    : m_subscription(container.listen(
          configProvider,
          [&storeAction](const models::Config*, const models::Config&) {
              storeAction.savePreferences();
          },
          reactive::Fire::Later))
{}

} // namespace providers
