/*
 * Defines the provider so that it yields a null pointer until something overrides it.
 */
#include "app/views/backup_and_restore/backup_page_services.h"

namespace views::backup_and_restore {

const reactive::Provider<const BackupPagePorts*> backupPageServicesProvider{
    [](reactive::Ref&) -> const BackupPagePorts* { return nullptr; }};

} // namespace views::backup_and_restore
