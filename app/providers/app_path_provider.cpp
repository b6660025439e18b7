#include "app/providers/app_path_provider.h"

namespace providers {

const reactive::Provider<common::AppPath*> appPathProvider =
    reactive::slot<common::AppPath*>("appPathProvider");

} // namespace providers
