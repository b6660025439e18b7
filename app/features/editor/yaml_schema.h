#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace features::editor {

enum class YamlKind { Scalar, Map, List };

// What a scalar value names, and so what completion offers for it.
enum class YamlScalar {
    Plain,         // free text, or one of the node's values
    Rule,          // a rule line: type, payload and target
    RulePayload,   // a rule line without a target
    Policy,        // a proxy or group of the document, or a built-in target but GLOBAL
    Outbound,      // the same, GLOBAL included
    ProxyProvider, // a proxy provider of the document
    RuleProvider,  // a rule provider of the document
    SubRule,       // a sub-rule set of the document
};

// "YamlKind." and "YamlScalar." followed by the value's name.
[[nodiscard]] std::string toString(YamlKind kind);
[[nodiscard]] std::string toString(YamlScalar scalar);

struct YamlSchema;

struct YamlField {
    std::string_view key;
    const YamlSchema* node;
};

// The extra keys of a mapping whose sibling "type" has this value.
struct YamlVariant {
    std::string_view type;
    std::span<const YamlField> fields;
};

// One node of the configuration schema: constant data, nodes shared wherever the structure is
// identical, no cycles.
struct YamlSchema {
    YamlKind kind = YamlKind::Scalar;
    // Known keys of a mapping, in suggestion order.
    std::span<const YamlField> fields;
    std::span<const YamlVariant> variants;
    // A list's items, or the values of a mapping's keys that `fields` does not name.
    const YamlSchema* item = nullptr;
    // Allowed scalar values, in suggestion order.
    std::span<const std::string_view> values;
    YamlScalar scalar = YamlScalar::Plain;

    // The node of a key that fields or any variant names, or null.
    [[nodiscard]] const YamlSchema* field(std::string_view key) const;
    [[nodiscard]] bool isScalarList() const
    {
        return kind == YamlKind::List && item && item->kind == YamlKind::Scalar;
    }
};

// The keys a mapping may hold when its "type" is `type`. Without variants: the fields. With a
// type that names a variant: the fields, then that variant's keys. Otherwise every variant's
// keys after the fields, each once, at its first position with the last variant's node.
[[nodiscard]] std::vector<YamlField> fieldsFor(const YamlSchema& schema,
                                               std::optional<std::string_view> type);

// The short text shown beside a suggested key: "{…}" for a map, "[…]" for a list, and for a
// scalar its values joined with " | " (the first three and " | …" when there are more).
[[nodiscard]] std::string describeSchema(const YamlSchema& schema);

} // namespace features::editor
