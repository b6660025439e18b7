#include "app/models/record/yaml_reader.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace records {
namespace {

constexpr int kMaxDepth = 256;
// Aliases let a small text expand exponentially; the budget of produced values is linear in
// the text, generous enough for anchors reused across many groups.
constexpr std::size_t kBaseValueBudget = 100'000;
constexpr std::size_t kValueBudgetPerByte = 16;

constexpr std::string_view kStringTag = "tag:yaml.org,2002:str";

YamlError errorAt(const std::string& detail, const YAML::Mark& mark)
{
    return YamlError(detail, mark.line + 1, mark.column + 1);
}

bool isDigits(std::string_view text, bool (*isDigit)(char))
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}
bool isHexDigit(char c)
{
    return isDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string_view withoutSign(std::string_view text)
{
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    return text;
}

std::optional<Json> radixInteger(std::string_view digits, int base)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    if (error != std::errc() || end != digits.end())
        return std::nullopt;
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return Json(value);
    return Json(static_cast<std::int64_t>(value));
}

std::optional<Json> decimalInteger(std::string_view text)
{
    const bool negative = text.front() == '-';
    const std::string_view digits = withoutSign(text);
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), magnitude);
    const auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (error == std::errc() && end == digits.end()) {
        if (!negative && magnitude > limit)
            return Json(magnitude);
        if (!negative)
            return Json(static_cast<std::int64_t>(magnitude));
        if (magnitude <= limit + 1)
            return Json(static_cast<std::int64_t>(0 - magnitude));
    }
    return std::nullopt;
}

// [-+]?(\.[0-9]+|[0-9]+(\.[0-9]*)?)([eE][-+]?[0-9]+)?
bool isDecimalFloat(std::string_view text)
{
    text = withoutSign(text);
    const std::size_t exponent = text.find_first_of("eE");
    const std::string_view mantissa = text.substr(0, exponent);
    if (exponent != std::string_view::npos &&
        !isDigits(withoutSign(text.substr(exponent + 1)), isDecimalDigit))
        return false;
    const std::size_t dot = mantissa.find('.');
    if (dot == std::string_view::npos)
        return isDigits(mantissa, isDecimalDigit);
    const std::string_view whole = mantissa.substr(0, dot);
    const std::string_view fraction = mantissa.substr(dot + 1);
    if (whole.empty())
        return isDigits(fraction, isDecimalDigit);
    return isDigits(whole, isDecimalDigit) &&
           (fraction.empty() || isDigits(fraction, isDecimalDigit));
}

Json parseFloat(std::string_view text)
{
    const bool negative = text.front() == '-';
    std::string digits(withoutSign(text));
    if (digits.front() == '.')
        digits.insert(digits.begin(), '0');
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return negative ? -value : value;
}

// The YAML 1.2 core schema's reading of a plain scalar.
Json resolvePlain(const std::string& text)
{
    if (text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL")
        return nullptr;
    if (text == "true" || text == "True" || text == "TRUE")
        return true;
    if (text == "false" || text == "False" || text == "FALSE")
        return false;
    const std::string_view view(text);
    if (view.starts_with("0o") && isDigits(view.substr(2), isOctalDigit)) {
        if (auto value = radixInteger(view.substr(2), 8))
            return *value;
        return text;
    }
    if (view.starts_with("0x") && isDigits(view.substr(2), isHexDigit)) {
        if (auto value = radixInteger(view.substr(2), 16))
            return *value;
        return text;
    }
    if (isDigits(withoutSign(view), isDecimalDigit)) {
        if (auto value = decimalInteger(view))
            return *value;
        return parseFloat(view);
    }
    const std::string_view unsigned_ = withoutSign(view);
    if (unsigned_ == ".inf" || unsigned_ == ".Inf" || unsigned_ == ".INF")
        return view.front() == '-' ? -std::numeric_limits<double>::infinity()
                                   : std::numeric_limits<double>::infinity();
    if (view == ".nan" || view == ".NaN" || view == ".NAN")
        return std::numeric_limits<double>::quiet_NaN();
    if (isDecimalFloat(view))
        return parseFloat(view);
    return text;
}

bool isMergeKey(const YAML::Node& key)
{
    return key.IsScalar() && key.Tag() == "?" && key.Scalar() == "<<";
}

class Converter {
public:
    explicit Converter(std::size_t textSize)
        : m_budget(kBaseValueBudget + kValueBudgetPerByte * textSize)
    {}

    Json convert(const YAML::Node& node, int depth)
    {
        if (depth > kMaxDepth)
            throw errorAt("nesting is deeper than " + std::to_string(kMaxDepth) + " levels",
                          node.Mark());
        if (++m_produced > m_budget)
            throw errorAt("aliases expand to more than " + std::to_string(m_budget) + " values",
                          node.Mark());
        switch (node.Type()) {
        case YAML::NodeType::Map:
            return convertMap(node, depth);
        case YAML::NodeType::Sequence: {
            Json array = Json::array();
            for (const auto& item : node)
                array.push_back(convert(item, depth + 1));
            return array;
        }
        case YAML::NodeType::Scalar:
            return convertScalar(node);
        case YAML::NodeType::Null:
        case YAML::NodeType::Undefined:
            break;
        }
        return nullptr;
    }

private:
    static Json convertScalar(const YAML::Node& node)
    {
        const std::string& tag = node.Tag();
        if (tag == "!" || tag == kStringTag)
            return node.Scalar();
        return resolvePlain(node.Scalar());
    }

    static std::string keyText(const YAML::Node& key)
    {
        if (key.IsScalar())
            return key.Scalar();
        if (key.IsNull())
            return "null";
        throw errorAt("a mapping or list cannot be a mapping key", key.Mark());
    }

    // An explicit key overwrites a merged value in its place, and a merge adds only keys
    // not yet present: explicit keys win wherever they stand, merged keys appear where the
    // merge key stands, and the first merged mapping to bring a key wins.
    Json convertMap(const YAML::Node& node, int depth)
    {
        std::vector<std::pair<std::string, Json>> entries;
        std::unordered_map<std::string, std::size_t> positions;
        for (const auto& entry : node) {
            if (!isMergeKey(entry.first)) {
                std::string key = keyText(entry.first);
                Json value = convert(entry.second, depth + 1);
                const auto [it, added] = positions.emplace(key, entries.size());
                if (added)
                    entries.emplace_back(std::move(key), std::move(value));
                else
                    entries[it->second].second = std::move(value);
                continue;
            }
            for (const auto& source : mergeSources(entry.second)) {
                Json merged = convert(source, depth + 1);
                for (auto& [key, value] : merged.get_ref<Json::object_t&>()) {
                    if (positions.emplace(key, entries.size()).second)
                        entries.emplace_back(key, std::move(value));
                }
            }
        }

        Json object = Json::object();
        auto& target = object.get_ref<Json::object_t&>();
        target.reserve(entries.size());
        for (auto& [key, value] : entries)
            target.emplace_back(std::move(key), std::move(value));
        return object;
    }

    static std::vector<YAML::Node> mergeSources(const YAML::Node& value)
    {
        std::vector<YAML::Node> sources;
        if (value.IsMap()) {
            sources.push_back(value);
        } else if (value.IsSequence()) {
            for (const auto& item : value) {
                if (!item.IsMap())
                    throw errorAt("a merge key list may hold only mappings", item.Mark());
                sources.push_back(item);
            }
        } else {
            throw errorAt("a merge key needs a mapping or a list of mappings", value.Mark());
        }
        return sources;
    }

    std::size_t m_budget;
    std::size_t m_produced = 0;
};

} // namespace

YamlError::YamlError(const std::string& detail, int line, int column)
    : std::runtime_error("YAML error at line " + std::to_string(line) + ", column " +
                         std::to_string(column) + ": " + detail),
      m_line(line), m_column(column)
{}

Json readYaml(std::string_view text)
{
    YAML::Node root;
    try {
        root = YAML::Load(std::string(text));
    } catch (const YAML::Exception& error) {
        throw errorAt(error.msg, error.mark);
    }
    return Converter(text.size()).convert(root, 0);
}

} // namespace records
