/*
 * Builds the relative paths of stored items' files by joining text, without touching the disk. A
 * provider's compiled file and digest extend its data path, so all three change together when its
 * url does.
 */
#include "app/models/common/stored_item_paths.h"

namespace models {

std::string providerDataPath(const QueltProvider& provider)
{
    return "providers/rules/" + provider.fileName();
}

std::string compiledProviderPath(const QueltProvider& provider)
{
    return providerDataPath(provider) + ".mrs";
}

std::string compiledSourceDigestPath(const QueltProvider& provider)
{
    return providerDataPath(provider) + ".compiled-from";
}

std::string coreProviderPath(const QueltProvider& provider)
{
    // An unset behavior or format does not rule out compiling, so such a provider gets the
    // compiled path too.
    return provider.isCompilable() ? compiledProviderPath(provider) : providerDataPath(provider);
}

std::string scriptPath(const Script& script)
{
    return "scripts/" + std::to_string(script.id) + ".js";
}

std::string mitmModulePath(const MitmModule& module)
{
    return "mitm/modules/" + module.fileName();
}

bool isResourceName(std::string_view name)
{
    // The explicit length 4 keeps the NUL in the set; without it the view would end before that
    // character.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

std::optional<std::string> mitmResourcePath(std::string_view name)
{
    if (!isResourceName(name))
        return std::nullopt;
    return "mitm/resources/" + std::string(name);
}

} // namespace models
