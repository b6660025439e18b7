#include "app/l10n/generator/key_sources.h"

#include "app/l10n/generator/generated_header.h"
#include "app/l10n/generator/source_names.h"

#include <string>

namespace l10n::generator {

namespace {

std::string parameterType(PlaceholderType type)
{
    switch (type) {
    case PlaceholderType::Text:
        return "std::string_view";
    case PlaceholderType::Integer:
        return "std::int64_t";
    case PlaceholderType::Count:
        return "PluralCount";
    case PlaceholderType::Value:
        return "const MessageValue&";
    }
    return {};
}

std::string argumentText(const Placeholder& placeholder)
{
    switch (placeholder.type) {
    case PlaceholderType::Text:
        return "std::string(" + placeholder.name + ")";
    case PlaceholderType::Integer:
        return "std::to_string(" + placeholder.name + ")";
    case PlaceholderType::Count:
    case PlaceholderType::Value:
        return placeholder.name + ".text()";
    }
    return {};
}

int selectorOf(const Message& message)
{
    for (std::size_t i = 0; i < message.placeholders.size(); ++i) {
        if (message.placeholders[i].type == PlaceholderType::Count)
            return static_cast<int>(i);
    }
    return -1;
}

std::string parameterList(const Message& message)
{
    std::string list;
    for (const Placeholder& placeholder : message.placeholders) {
        if (!list.empty())
            list += ", ";
        list += parameterType(placeholder.type) + " " + placeholder.name;
    }
    return list;
}

std::string messageKeyHeader(const Catalog& english)
{
    std::string out(kGeneratedNotice);
    out += "#pragma once\n\n#include <cstddef>\n#include <cstdint>\n\nnamespace l10n {\n\n"
           "// Every message key, in the code-unit order of the key names that every catalog "
           "keeps.\nenum class MessageKey : std::uint16_t {\n";
    for (const Message& message : english.messages)
        out += "    " + enumeratorName(message.key) + ",\n";
    out += "};\n\ninline constexpr std::size_t kMessageKeyCount = " +
           std::to_string(english.messages.size()) + ";\n\n} // namespace l10n\n";
    return out;
}

std::string messageKeyTable(const Catalog& english)
{
    std::string out(kGeneratedNotice);
    out += "#include \"app/l10n/intl/message_key_table.h\"\n\n#include <array>\n\n"
           "namespace l10n {\n\nnamespace {\n\n"
           "constexpr std::array<MessageKeyInfo, kMessageKeyCount> kKeys{{\n";
    for (const Message& message : english.messages) {
        out += "    {" + stringLiteral(message.key) + ", " +
               std::to_string(message.placeholders.size()) + ", " +
               std::to_string(selectorOf(message)) + "},\n";
    }
    out += "}};\n\n} // namespace\n\n"
           "std::span<const MessageKeyInfo> messageKeyTable()\n{\n    return kKeys;\n}\n\n"
           "const MessageKeyInfo& messageKeyInfo(MessageKey key)\n{\n"
           "    return kKeys[static_cast<std::size_t>(key)];\n}\n\n} // namespace l10n\n";
    return out;
}

std::string accessorDeclarations(const Catalog& english)
{
    std::string out(kGeneratedNotice);
    out += "// Included inside the class AppLocalizations: one accessor per message key.\n";
    for (const Message& message : english.messages) {
        out += "[[nodiscard]] std::string " + accessorName(message.key) + "(" +
               parameterList(message) + ") const;\n";
    }
    return out;
}

std::string accessorDefinition(const Message& message)
{
    std::string out = "std::string AppLocalizations::" + accessorName(message.key) + "(" +
                      parameterList(message) + ") const\n{\n";
    const std::string key = "MessageKey::" + enumeratorName(message.key);
    if (message.placeholders.empty())
        return out + "    return resolveMessage(*m_registry, " + key + ");\n}\n";
    out += "    const std::string arguments[] = {";
    for (std::size_t i = 0; i < message.placeholders.size(); ++i)
        out += (i ? ", " : "") + argumentText(message.placeholders[i]);
    out += "};\n    return resolveMessage(*m_registry, " + key + ", arguments";
    const int selector = selectorOf(message);
    if (selector >= 0)
        out += ", &" + message.placeholders[static_cast<std::size_t>(selector)].name;
    return out + ");\n}\n";
}

std::string accessorDefinitions(const Catalog& english)
{
    std::string out(kGeneratedNotice);
    out += "#include \"app/l10n/app_localizations.h\"\n\n"
           "#include \"app/l10n/intl/message_key.h\"\n"
           "#include \"app/l10n/intl/message_resolver.h\"\n\nnamespace l10n {\n";
    for (const Message& message : english.messages)
        out.append("\n").append(accessorDefinition(message));
    out += "\n} // namespace l10n\n";
    return out;
}

} // namespace

std::vector<GeneratedFile> keySources(const Catalog& english)
{
    return {
        {"intl/message_key.h", messageKeyHeader(english)},
        {"intl/message_key_table.cpp", messageKeyTable(english)},
        {"app_localizations_accessors.inc", accessorDeclarations(english)},
        {"app_localizations_messages.cpp", accessorDefinitions(english)},
    };
}

} // namespace l10n::generator
