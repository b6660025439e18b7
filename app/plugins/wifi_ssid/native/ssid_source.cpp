/*
 * Defines the interface's virtual destructor out of line, in one translation unit.
 */
#include "app/plugins/wifi_ssid/native/ssid_source.h"

namespace plugins {

SsidSource::~SsidSource() = default;

} // namespace plugins
