#pragma once

#include "app/models/record/ordered_map.h"
#include "app/models/record/record_fields.h"

#include <string>

namespace models {

// One enabled rewrite module as a configuration build reads it: the module text and what the
// module parser fills its placeholders with.
struct MitmModuleSource {
    std::string content;
    // Argument name to the value the user chose.
    records::OrderedMap<std::string, std::string> values;
    // Remote address or attachment name to the name of its stored file.
    records::OrderedMap<std::string, std::string> resources;

    static constexpr auto fields()
    {
        using R = MitmModuleSource;
        using records::field;
        return records::fields("MitmModuleSource", field("content", &R::content),
                               field("values", &R::values), field("resources", &R::resources));
    }

    friend bool operator==(const MitmModuleSource&, const MitmModuleSource&) = default;
};

} // namespace models
