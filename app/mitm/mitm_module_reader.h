#pragma once

#include "app/mitm/mitm_module_summary.h"
#include "app/models/mitm/mitm_module_content.h"
#include "app/models/mitm/mitm_module_source.h"
#include "app/models/record/json_codec.h"
#include "app/models/record/ordered_map.h"

#include <optional>
#include <string>
#include <string_view>

// The reader of rewrite modules written for other tools: Surge modules, Loon plugins,
// Quantumult X snippets and Stash overrides. It is pure and never fails: every line it cannot
// honour becomes a skip, and the rest is used. Texts and values that are not UTF-8 are read
// with their bad bytes replaced, so every text of the result is valid UTF-8.
namespace mitm {

using MitmTextMap = records::OrderedMap<std::string, std::string>;

// One module text read with the user's argument values and the stored files of its resources
// (remote address or attachment name to stored file name).
[[nodiscard]] models::MitmModuleContent parseMitmModule(std::string_view text,
                                                        const MitmTextMap& values,
                                                        const MitmTextMap& resources = {});

// The lists a configuration build takes from one enabled module.
[[nodiscard]] models::MitmModuleLists readMitmModule(const models::MitmModuleSource& source);

// What saving a module needs of its text, read with the source's values and resources.
[[nodiscard]] MitmModuleSummary summarizeMitmModule(const models::MitmModuleSource& source);

// The document of a Stash override as a map, or nothing when the text is another format: a
// section header anywhere, YAML that does not read, or a root without any of the override's
// keys.
[[nodiscard]] std::optional<records::Json> stashOverride(std::string_view text);

// The line is a section header, of the named section (in any case) when a name is given.
[[nodiscard]] bool isHeader(std::string_view line, std::optional<std::string_view> name = {});

// The text with line added at the end of its section, or the section added at the end of the
// text; nothing for a Stash override, which has no sections.
[[nodiscard]] std::optional<std::string>
insertModuleLine(std::string_view text, std::string_view section, std::string_view line);

// A regular expression that matches the URL with any query or none.
[[nodiscard]] std::string urlPattern(std::string_view url);

// Two versions of a module: the scripts of the later one, with their resolved files.
struct MitmModuleVersions {
    std::string after;
    std::string before;
    MitmTextMap resourcesAfter;
    MitmTextMap resourcesBefore;
    MitmTextMap values;
};

// The later version has a script definition or script line the earlier one lacks: added
// scripts, and scripts whose stored file changed, count; dropped or reordered ones do not.
[[nodiscard]] bool bringsNewScripts(const MitmModuleVersions& versions);

} // namespace mitm
