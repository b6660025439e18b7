#include "app/models/mitm/mitm_module_content.h"

namespace models {

std::vector<std::string> MitmModuleContent::lines() const
{
    std::vector<std::string> all;
    for (const auto* list : {&insertHostnames, &appendHostnames, &urlRewrites, &headerRewrites,
                             &bodyRewrites, &mapLocals, &scripts})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

bool MitmModuleContent::isEmpty() const
{
    return lines().empty() && rules.empty() && remoteUrls.empty() && skips.empty();
}

MitmModuleLists MitmModuleContent::lists() const
{
    return {insertHostnames, appendHostnames, urlRewrites, headerRewrites,
            bodyRewrites,    mapLocals,       scripts,     rules};
}

} // namespace models
