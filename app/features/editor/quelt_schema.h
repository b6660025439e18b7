#pragma once

#include "app/features/editor/yaml_schema.h"

#include <optional>
#include <string_view>

namespace features::editor {

// Which part of the core configuration a document in the editor follows.
enum class EditorSchema { Config, Dns, Ntp, Sniffer, ProxyGroup, Rules, ShareLinks, Provider };

// The schema node a document of that kind follows. Compiled in; valid for the program's life.
[[nodiscard]] const YamlSchema& schemaFor(EditorSchema root);

// The top-level key a section is pasted under in a whole configuration, when it has one
// ("dns", "ntp", "sniffer", "proxy-groups").
[[nodiscard]] std::optional<std::string_view> headerKeyFor(EditorSchema root);

} // namespace features::editor
