#include "app/l10n/generator/catalog_reader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <set>

namespace l10n::generator {

namespace {

using Json = nlohmann::ordered_json;

// Arguments are filled by a single digit, so a message takes at most ten.
constexpr std::size_t kMaxPlaceholders = 10;

bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}

bool isUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isWordCharacter(char c)
{
    return isLower(c) || isUpper(c) || isDigit(c) || c == '_';
}

// A subtag of `length` characters whose first matches `first` and the others `rest`.
bool isSubtag(std::string_view tag, std::size_t length, bool (*first)(char), bool (*rest)(char))
{
    return tag.size() == length && first(tag.front()) &&
           std::all_of(tag.begin() + 1, tag.end(), rest);
}

// "ll", "lll", optionally followed by a script ("_Hans") and a region ("_CN", "_419").
bool isLocaleName(std::string_view name)
{
    std::vector<std::string_view> tags;
    for (std::size_t start = 0;;) {
        const std::size_t end = name.find('_', start);
        tags.push_back(name.substr(start, end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    const std::string_view language = tags.front();
    if (!(isSubtag(language, 2, isLower, isLower) || isSubtag(language, 3, isLower, isLower)))
        return false;
    std::size_t next = 1;
    if (next < tags.size() && isSubtag(tags[next], 4, isUpper, isLower))
        ++next;
    if (next < tags.size() &&
        (isSubtag(tags[next], 2, isUpper, isUpper) || isSubtag(tags[next], 3, isDigit, isDigit)))
        ++next;
    return next == tags.size();
}

bool isIdentifier(std::string_view name)
{
    return !name.empty() && !isDigit(name.front()) && std::ranges::all_of(name, isWordCharacter);
}

// Keys name accessors and, capitalised, enumerators, so they are lower camel case.
bool isKeyName(std::string_view name)
{
    return !name.empty() && isLower(name.front()) &&
           std::ranges::all_of(name, [](char c) { return isLower(c) || isUpper(c) || isDigit(c); });
}

std::optional<PlaceholderType> placeholderTypeNamed(std::string_view name)
{
    if (name == "text")
        return PlaceholderType::Text;
    if (name == "integer")
        return PlaceholderType::Integer;
    if (name == "count")
        return PlaceholderType::Count;
    if (name == "value")
        return PlaceholderType::Value;
    return std::nullopt;
}

class Reader final {
public:
    Reader(const std::string& file, std::vector<Diagnostic>& diagnostics)
        : m_file(file), m_diagnostics(diagnostics)
    {}

    Catalog read(std::string_view json, std::string locale)
    {
        Catalog catalog{m_file, std::move(locale), {}};
        const Json root = parse(json);
        if (root.is_discarded())
            return catalog;
        if (!root.is_object()) {
            fail({}, "the catalog must be a JSON object from key to message");
            return catalog;
        }
        const bool english = catalog.locale == "en";
        for (const auto& [key, value] : root.items()) {
            if (english && !isKeyName(key)) {
                fail(key, "a key must be a lower camel case name, as it names an accessor");
                continue;
            }
            if (auto message = readMessage(key, value, english))
                catalog.messages.push_back(std::move(*message));
        }
        std::ranges::sort(catalog.messages, {}, &Message::key);
        return catalog;
    }

private:
    void fail(const std::string& key, std::string reason)
    {
        m_diagnostics.push_back({m_file, key, std::move(reason)});
    }

    // A key given twice would silently lose one of its texts, so the parse reports it.
    Json parse(std::string_view json)
    {
        std::set<std::string> seen;
        const auto onEvent = [&](int depth, Json::parse_event_t event, Json& parsed) {
            if (event == Json::parse_event_t::key && depth == 1 &&
                !seen.insert(parsed.get<std::string>()).second)
                fail(parsed.get<std::string>(), "the key is given twice");
            return true;
        };
        try {
            return Json::parse(json.begin(), json.end(), onEvent);
        } catch (const Json::parse_error& error) {
            fail({}, std::string("not valid JSON: ") + error.what());
            return Json::value_t::discarded;
        }
    }

    std::optional<Message> readMessage(const std::string& key, const Json& value, bool english)
    {
        Message message{key, {}, {}, {}};
        if (value.is_string()) {
            message.text = value.get<std::string>();
            return message;
        }
        if (!value.is_object()) {
            fail(key, "a message must be a text or an object");
            return std::nullopt;
        }
        bool sound = true;
        std::optional<std::string> text;
        std::optional<std::string> other;
        for (const auto& [field, content] : value.items()) {
            if (field == "placeholders") {
                if (!english) {
                    fail(key, "only the English catalog gives placeholders");
                    sound = false;
                } else {
                    sound = readPlaceholders(key, content, message.placeholders) && sound;
                }
                continue;
            }
            const auto category = pluralCategoryNamed(field);
            if (field != "text" && !category) {
                fail(key, "unknown field \"" + field + "\"");
                sound = false;
                continue;
            }
            if (!content.is_string()) {
                fail(key, "\"" + field + "\" must be a text");
                sound = false;
                continue;
            }
            if (field == "text")
                text = content.get<std::string>();
            else if (*category == PluralCategory::Other)
                other = content.get<std::string>();
            else
                message.forms.emplace(*category, content.get<std::string>());
        }
        // A field already reported would only repeat itself as a missing text.
        if (!sound)
            return std::nullopt;
        const bool plural = other || !message.forms.empty();
        if (text && plural) {
            fail(key, "a message gives either \"text\" or plural forms, not both");
            return std::nullopt;
        }
        if (plural && !other) {
            fail(key, "plural forms need the form \"other\"");
            return std::nullopt;
        }
        if (!plural && !text) {
            fail(key, "the message gives no text");
            return std::nullopt;
        }
        message.text = text ? *text : *other;
        return message;
    }

    bool readPlaceholders(const std::string& key, const Json& content,
                          std::vector<Placeholder>& placeholders)
    {
        if (!content.is_object()) {
            fail(key, "\"placeholders\" must map each name to its type");
            return false;
        }
        if (content.size() > kMaxPlaceholders) {
            fail(key, "a message takes at most ten placeholders");
            return false;
        }
        bool sound = true;
        for (const auto& [name, typeName] : content.items()) {
            const auto type = typeName.is_string()
                                  ? placeholderTypeNamed(typeName.get<std::string>())
                                  : std::nullopt;
            if (!isIdentifier(name)) {
                fail(key, "placeholder \"" + name + "\" is not a C++ name");
                sound = false;
            } else if (!type) {
                fail(key, "placeholder \"" + name +
                              "\" must be of type \"text\", \"integer\", \"count\" or \"value\"");
                sound = false;
            } else {
                placeholders.push_back({name, *type});
            }
        }
        const auto counts =
            std::ranges::count(placeholders, PlaceholderType::Count, &Placeholder::type);
        if (counts > 1) {
            fail(key, "a message takes at most one count placeholder");
            sound = false;
        }
        return sound;
    }

    const std::string& m_file;
    std::vector<Diagnostic>& m_diagnostics;
};

} // namespace

std::optional<std::string> localeOfCatalogFile(std::string_view file)
{
    const std::filesystem::path path(file);
    if (path.extension() != ".json")
        return std::nullopt;
    std::string stem = path.stem().string();
    if (!isLocaleName(stem))
        return std::nullopt;
    return stem;
}

Catalog readCatalog(const std::string& file, std::string_view json,
                    std::vector<Diagnostic>& diagnostics)
{
    const auto locale = localeOfCatalogFile(file);
    if (!locale) {
        diagnostics.push_back(
            {file,
             {},
             "the file name must be a locale name such as \"en.json\" or \"zh_CN.json\""});
        return Catalog{file, {}, {}};
    }
    return Reader(file, diagnostics).read(json, *locale);
}

} // namespace l10n::generator
