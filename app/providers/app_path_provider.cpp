/*
 * Defines a named slot that carries no path object of its own.
 */
#include "app/providers/app_path_provider.h"

namespace providers {

const reactive::Provider<settings::AppPath*> appPathProvider =
    reactive::slot<settings::AppPath*>("appPathProvider");

} // namespace providers
