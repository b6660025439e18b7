#include "app/plugins/proxy/native/system_proxy_backend.h"

namespace plugins {

SystemProxyBackend::~SystemProxyBackend() = default;

} // namespace plugins
