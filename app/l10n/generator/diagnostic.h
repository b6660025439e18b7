#pragma once

#include <string>

namespace l10n::generator {

// One reason a catalog cannot be built: the file, the key (empty when the fault is the whole
// file's) and what is wrong, read as "file: key "k": reason" like a compiler's message.
struct Diagnostic {
    std::string file;
    std::string key;
    std::string reason;

    [[nodiscard]] std::string text() const
    {
        if (key.empty())
            return file + ": " + reason;
        return file + ": key \"" + key + "\": " + reason;
    }

    bool operator==(const Diagnostic&) const = default;
};

} // namespace l10n::generator
