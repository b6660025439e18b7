#include "app/plugins/proxy/proxy_platform.h"

namespace plugins {

ProxyPlatform::~ProxyPlatform() = default;

} // namespace plugins
