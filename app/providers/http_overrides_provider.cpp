#include "app/providers/http_overrides_provider.h"

namespace providers {

const reactive::Provider<const network::HttpOverrides*> httpOverridesProvider =
    reactive::slot<const network::HttpOverrides*>("httpOverridesProvider");

} // namespace providers
