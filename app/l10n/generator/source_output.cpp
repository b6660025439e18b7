#include "app/l10n/generator/source_output.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace l10n::generator {

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return content.str();
}

bool writeIfChanged(const std::string& folder, const GeneratedFile& file)
{
    const std::filesystem::path path = std::filesystem::path(folder) / file.path;
    if (readFile(path.string()) == file.content)
        return true;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << file.content;
        if (!out.flush())
            return false;
    }
    std::filesystem::rename(temporary, path, error);
    return !error;
}

} // namespace l10n::generator
