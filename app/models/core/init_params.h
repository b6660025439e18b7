#pragma once

#include "app/models/record/record_fields.h"

#include <cstdint>
#include <string>

namespace models {

// The argument of "core.init": where the core finds its geo data and writes its own files.
struct InitParams {
    // Absolute path of the data folder.
    std::string homeDir;
    // The Windows build number read at start-up.
    std::int64_t version = 0;

    static constexpr auto fields()
    {
        return records::fields("InitParams",
                               records::field("homeDir", "home-dir", &InitParams::homeDir),
                               records::field("version", &InitParams::version));
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const InitParams&, const InitParams&) = default;
};

} // namespace models
