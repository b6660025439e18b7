#include "app/l10n/generator/catalog_sources.h"

#include "app/l10n/generator/generated_header.h"
#include "app/l10n/generator/placeholder_reference.h"
#include "app/l10n/generator/source_names.h"

#include <algorithm>
#include <string>

namespace l10n::generator {

namespace {

// The runtime fills arguments by number, so each placeholder name becomes its index in
// English's list; the checker has made sure that every name is there.
std::string numbered(std::string_view text, const Message& english)
{
    std::string out;
    std::size_t copied = 0;
    for (const PlaceholderReference& reference : placeholderReferences(text)) {
        const auto it = std::ranges::find(english.placeholders, reference.name, &Placeholder::name);
        if (it == english.placeholders.end())
            continue;
        out += text.substr(copied, reference.offset - copied);
        out.append("{").append(std::to_string(it - english.placeholders.begin())).append("}");
        copied = reference.offset + reference.length;
    }
    out += text.substr(copied);
    return out;
}

std::string lookupName(const Catalog& catalog)
{
    return "kMessages" + localeIdentifier(catalog.locale);
}

std::string entry(const Message& message, const Message& english)
{
    const std::string key = stringLiteral(message.key);
    const std::string text = stringLiteral(numbered(message.text, english));
    if (message.forms.empty())
        return "    {" + key + ", " + text + "},\n";
    std::string out = "    {.key = " + key + ", .text = " + text;
    // Designated initialisers follow the order in which CatalogEntry declares the forms.
    for (const PluralCategory category :
         {PluralCategory::One, PluralCategory::Zero, PluralCategory::Two, PluralCategory::Few,
          PluralCategory::Many}) {
        if (const auto it = message.forms.find(category); it != message.forms.end()) {
            out += ", ." + std::string(pluralCategoryName(category)) + " = " +
                   stringLiteral(numbered(it->second, english));
        }
    }
    return out + "},\n";
}

std::string catalogTable(const Catalog& english, const Catalog& catalog)
{
    std::string out(kGeneratedNotice);
    out += "#include \"app/l10n/intl/message_lookup.h\"\n\nnamespace l10n {\n\nnamespace {\n\n"
           "constexpr CatalogEntry kEntries[] = {\n";
    for (const Message& message : catalog.messages)
        out += entry(message, *english.find(message.key));
    const std::string name = lookupName(catalog);
    out += "};\n\n} // namespace\n\nextern const MessageLookup " + name +
           ";\nconstexpr MessageLookup " + name + "(" + stringLiteral(catalog.locale) +
           ", kEntries);\n\n} // namespace l10n\n";
    return out;
}

std::string catalogIndex(const Catalog& english, std::span<const Catalog> catalogs)
{
    std::string out(kGeneratedNotice);
    out +=
        "#include \"app/l10n/intl/catalog_index.h\"\n\n"
        "#include \"app/l10n/intl/message_lookup.h\"\n\n#include <array>\n\nnamespace l10n {\n\n";
    for (const Catalog& catalog : catalogs)
        out += "extern const MessageLookup " + lookupName(catalog) + ";\n";
    out += "\nnamespace {\n\nconstexpr std::array<const MessageLookup*, " +
           std::to_string(catalogs.size()) + "> kCatalogs{";
    for (std::size_t i = 0; i < catalogs.size(); ++i)
        out += (i ? ", &" : "&") + lookupName(catalogs[i]);
    out +=
        "};\n\n} // namespace\n\n"
        "std::span<const MessageLookup* const> generatedCatalogs()\n{\n    return kCatalogs;\n}\n\n"
        "const MessageLookup& messagesEn()\n{\n    return " +
        lookupName(english) + ";\n}\n\n} // namespace l10n\n";
    return out;
}

} // namespace

std::vector<GeneratedFile> catalogSources(const Catalog& english, std::span<const Catalog> catalogs)
{
    std::vector<GeneratedFile> files;
    for (const Catalog& catalog : catalogs) {
        files.push_back({"intl/messages_" + localeFileName(catalog.locale) + ".cpp",
                         catalogTable(english, catalog)});
    }
    files.push_back({"intl/catalog_index.cpp", catalogIndex(english, catalogs)});
    return files;
}

} // namespace l10n::generator
