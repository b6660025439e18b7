/*
 * Answers three questions about a schema node: which node a key leads to, which keys a mapping may
 * hold for a given type, and what short text describes the node. Nothing is stored here; the field
 * lists returned hold views and pointers into the schema's own data, which has to outlive them.
 */
#include "app/features/editor/yaml_schema.h"

#include <algorithm>

namespace features::editor {

namespace {

constexpr std::size_t kDescribedValues = 3;

// Replacing the node in place keeps the key at its first position in the suggestion order.
void addOrReplace(std::vector<YamlField>& fields, const YamlField& field)
{
    const auto existing = std::find_if(fields.begin(), fields.end(),
                                       [&](const YamlField& f) { return f.key == field.key; });
    if (existing == fields.end())
        fields.push_back(field);
    else
        existing->node = field.node;
}

} // namespace

std::string toString(YamlKind kind)
{
    switch (kind) {
    case YamlKind::Scalar:
        return "YamlKind.scalar";
    case YamlKind::Map:
        return "YamlKind.map";
    case YamlKind::List:
        return "YamlKind.list";
    }
    return {};
}

std::string toString(YamlScalar scalar)
{
    switch (scalar) {
    case YamlScalar::Plain:
        return "YamlScalar.plain";
    case YamlScalar::Rule:
        return "YamlScalar.rule";
    case YamlScalar::RulePayload:
        return "YamlScalar.rulePayload";
    case YamlScalar::Policy:
        return "YamlScalar.policy";
    case YamlScalar::Outbound:
        return "YamlScalar.outbound";
    case YamlScalar::ProxyProvider:
        return "YamlScalar.proxyProvider";
    case YamlScalar::RuleProvider:
        return "YamlScalar.ruleProvider";
    case YamlScalar::SubRule:
        return "YamlScalar.subRule";
    }
    return {};
}

const YamlSchema* YamlSchema::field(std::string_view key) const
{
    for (const YamlField& f : fields) {
        if (f.key == key)
            return f.node;
    }
    // The first variant that names the key wins here, whereas fieldsFor without a type keeps the
    // last one's node.
    for (const YamlVariant& variant : variants) {
        for (const YamlField& f : variant.fields) {
            if (f.key == key)
                return f.node;
        }
    }
    return nullptr;
}

std::vector<YamlField> fieldsFor(const YamlSchema& schema, std::optional<std::string_view> type)
{
    std::vector<YamlField> result(schema.fields.begin(), schema.fields.end());
    if (schema.variants.empty())
        return result;
    const auto named = std::find_if(schema.variants.begin(), schema.variants.end(),
                                    [&](const YamlVariant& v) { return type && v.type == *type; });
    if (named != schema.variants.end()) {
        // Appended as they are: a key that stands in both lists comes out twice, the variant's
        // entry second.
        result.insert(result.end(), named->fields.begin(), named->fields.end());
        return result;
    }
    // Also reached when the type names no variant, as a half-typed one does. Fields {a} with
    // variants {b} and {b, a} give a, b, both with the second variant's nodes.
    for (const YamlVariant& variant : schema.variants) {
        for (const YamlField& field : variant.fields)
            addOrReplace(result, field);
    }
    return result;
}

std::string describeSchema(const YamlSchema& schema)
{
    if (schema.kind == YamlKind::Map)
        return "{\u2026}";
    if (schema.kind == YamlKind::List)
        return "[\u2026]";
    // Values a, b, c, d read "a | b | c | …"; a scalar without values gives an empty text.
    const std::size_t shown = std::min(schema.values.size(), kDescribedValues);
    std::string text;
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0)
            text += " | ";
        text += schema.values[i];
    }
    if (schema.values.size() > kDescribedValues)
        text += " | \u2026";
    return text;
}

} // namespace features::editor
