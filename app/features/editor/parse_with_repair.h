#pragma once

#include "app/features/editor/quelt_schema.h"
#include "app/features/editor/relaxed_yaml.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace features::editor {

// parse(text), or, when that throws, parse of the text repaired once for the schema. The
// first error stands when the repair changes nothing or its text fails too: it names what the
// user wrote, not what the repair made of it.
template <typename Parse>
[[nodiscard]] auto parseWithRepair(std::string_view text, EditorSchema schema, Parse parse)
    -> decltype(parse(text))
{
    try {
        return parse(text);
    } catch (const std::exception&) {
        const std::exception_ptr first = std::current_exception();
        const std::optional<std::string> repaired = relaxYaml(text, schema);
        if (!repaired || *repaired == text)
            throw;
        try {
            return parse(std::string_view(*repaired));
        } catch (const std::exception&) {
            std::rethrow_exception(first);
        }
    }
}

} // namespace features::editor
