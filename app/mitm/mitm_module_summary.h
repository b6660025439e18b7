#pragma once

#include "app/models/mitm/mitm_module_source.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mitm {

// What saving a module needs to know of its text.
struct MitmModuleSummary {
    // No host name, rewrite, map-local or script line, no resource and no other entry.
    bool empty = true;
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<std::string> system;
    std::int64_t scripts = 0;
    // Addresses of the resources the module downloads, in the module's order.
    std::vector<std::string> resourceUrls;
    // Script definitions and script lines, each as written.
    std::vector<std::string> scriptEntries;
};

// Reads one module's text for saving, beside the build's MitmModuleParser; the module reader's
// summarizeMitmModule by default. An empty reader refuses every save.
using MitmModuleReader = std::function<MitmModuleSummary(const models::MitmModuleSource&)>;

} // namespace mitm
