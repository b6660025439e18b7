#pragma once

#include <string>

namespace l10n::generator {

// A source the generator writes: its path below the output folder and its content.
struct GeneratedFile {
    std::string path;
    std::string content;
};

} // namespace l10n::generator
