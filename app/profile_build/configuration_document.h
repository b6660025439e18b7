#pragma once

#include "app/models/record/json_codec.h"

#include <QString>

namespace profile_build {

// Whether a document read from YAML is a configuration of the core: a mapping with at least
// one of the configuration's top-level keys. A document of another kind (a list of servers in
// a JSON of its own, say) parses as YAML and passes the core's check, yet gives no proxy.
[[nodiscard]] bool holdsConfiguration(const records::Json& document);

// Throws CodedFailure "no_proxy_found" when the file at path parses as YAML but is no
// configuration. A file the reader cannot parse is left to the core, which judged it already.
// Blocking: callers run it on a background worker.
void requireConfiguration(const QString& path);

} // namespace profile_build
