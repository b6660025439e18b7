#pragma once

#include "app/models/record/record_fields.h"

#include <string>

namespace models {

// A profile's base file, which the core reads itself, and the YAML the application lays over
// it. The overlay carries the controller secret and proxy credentials, so the text form hides
// it.
struct SetupBase {
    std::string path;
    std::string overlay;

    static constexpr auto fields()
    {
        return records::fields("SetupBase", records::field("path", &SetupBase::path),
                               records::field("overlay", &SetupBase::overlay).secret());
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const SetupBase&, const SetupBase&) = default;
};

} // namespace models
