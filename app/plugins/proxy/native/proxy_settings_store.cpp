#include "app/plugins/proxy/native/proxy_settings_store.h"

namespace plugins {

ProxySettingsStore::~ProxySettingsStore() = default;

} // namespace plugins
