#include "app/l10n/generator/catalog_checker.h"

#include "app/l10n/generator/placeholder_reference.h"

#include <algorithm>

namespace l10n::generator {

namespace {

std::string categoryList(const std::set<PluralCategory>& categories)
{
    std::string list;
    for (const PluralCategory category : categories) {
        if (!list.empty())
            list += ", ";
        list += pluralCategoryName(category);
    }
    return list;
}

bool hasCount(const Message& message)
{
    return std::ranges::any_of(message.placeholders, [](const Placeholder& placeholder) {
        return placeholder.type == PlaceholderType::Count;
    });
}

void checkPlaceholders(const Catalog& catalog, const Message& english, std::string_view text,
                       std::vector<Diagnostic>& diagnostics)
{
    for (const PlaceholderReference& reference : placeholderReferences(text)) {
        if (std::ranges::find(english.placeholders, reference.name, &Placeholder::name) ==
            english.placeholders.end())
            diagnostics.push_back({catalog.file, english.key,
                                   "placeholder {" + std::string(reference.name) +
                                       "} is not one that English gives this message"});
    }
}

void checkForms(const Catalog& catalog, const Message& english, const Message& message,
                const std::set<PluralCategory>& categories, std::vector<Diagnostic>& diagnostics)
{
    if (message.forms.empty())
        return;
    if (!hasCount(english)) {
        diagnostics.push_back({catalog.file, message.key,
                               "plural forms need a count placeholder, which English does not "
                               "give this message"});
        return;
    }
    for (const auto& [category, form] : message.forms) {
        if (!categories.contains(category))
            diagnostics.push_back({catalog.file, message.key,
                                   "plural category \"" +
                                       std::string(pluralCategoryName(category)) +
                                       "\" is not one that the rules of " + catalog.locale +
                                       " use (" + categoryList(categories) + ")"});
    }
}

} // namespace

void checkCatalog(const Catalog& english, const Catalog& catalog,
                  const std::set<PluralCategory>& categories, std::vector<Diagnostic>& diagnostics)
{
    for (const Message& message : catalog.messages) {
        const Message* source = english.find(message.key);
        if (!source) {
            diagnostics.push_back({catalog.file, message.key, "English has no such key"});
            continue;
        }
        checkPlaceholders(catalog, *source, message.text, diagnostics);
        for (const auto& [category, form] : message.forms)
            checkPlaceholders(catalog, *source, form, diagnostics);
        checkForms(catalog, *source, message, categories, diagnostics);
    }
}

} // namespace l10n::generator
