/*
 * Forwards to the shared application path object on every call.
 */
#include "app/xboard/storage/brand_cache_directory.h"

#include "app/settings/app_path.h"

namespace xbpanel {

QString brandCacheDirectory()
{
    return common::appPath().cacheDirPath();
}

} // namespace xbpanel
