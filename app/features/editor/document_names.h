#pragma once

#include "app/features/editor/completion_request.h"

#include <string>
#include <utility>
#include <vector>

namespace features::editor {

// The names a configuration document defines, which completion offers as values: groups and
// proxies with their types, providers and sub-rule sets, in document order (the first
// definition of a name wins). `sections` keeps the line of every top-level key so that edits
// outside the name-bearing sections only move them.
struct DocumentNames {
    struct Section {
        int line = 0;
        bool bearsNames = false;

        bool operator==(const Section&) const = default;
    };

    std::vector<std::pair<std::string, std::string>> groups;
    std::vector<std::pair<std::string, std::string>> proxies;
    std::vector<std::string> proxyProviders;
    std::vector<std::string> ruleProviders;
    std::vector<std::string> subRules;
    std::vector<Section> sections;

    // Reads every line once.
    [[nodiscard]] static DocumentNames build(const DocumentLines& document);

    // Takes in an edit without a rebuild when it cannot have changed a name: it lies inside
    // one section that bears none and adds no top-level key. False when a rebuild is needed.
    [[nodiscard]] bool update(const DocumentLines& document, const LineChange& change);

    bool operator==(const DocumentNames&) const = default;
};

} // namespace features::editor
