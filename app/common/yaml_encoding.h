#pragma once

#include "app/models/record/json_codec.h"

#include <QCoroTask>

#include <string>

namespace common {

// records::toYaml of the value on a background worker, for callers on the interface thread:
// a whole profile's configuration takes long enough to drop frames.
[[nodiscard]] QCoro::Task<std::string> encodeYaml(records::Json value);

} // namespace common
