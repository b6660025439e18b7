#pragma once

#include <string>
#include <unordered_map>

namespace models {

// Old name to new name, as one rename of proxies, groups or rule sets hands it around.
using RenameMap = std::unordered_map<std::string, std::string>;

// The new name of name, or name itself when the map does not rename it.
[[nodiscard]] inline const std::string& renamed(const RenameMap& names, const std::string& name)
{
    const auto it = names.find(name);
    return it == names.end() ? name : it->second;
}

} // namespace models
