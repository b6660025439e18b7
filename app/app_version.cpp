#include "app/app_version.h"

namespace pelaxon {

const char* appVersion() noexcept
{
    return PELAXON_VERSION;
}

} // namespace pelaxon
