#pragma once

#include <cstdint>
#include <string>

namespace core {

// How the helper answered a ping: usable, not usable, or not asked because the application
// has no valid core digest to present.
enum class HelperReadiness { Ready, NotReady, ManifestMissing };

struct HelperStartResponse {
    std::string sessionId;
    std::int64_t pid = 0;
};

struct HelperStopResponse {
    bool stopped = false;
};

} // namespace core
