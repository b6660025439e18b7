#pragma once

#include "app/mitm/module_text.h"
#include "app/mitm/script_line.h"
#include "app/models/mitm/mitm_module_content.h"
#include "app/models/record/json_codec.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mitm {

// Argument name to value, or resource name to stored file name.
using TextMap = records::OrderedMap<std::string, std::string>;

// One read of one module text. Every step appends to the content being built; nothing is
// removed. Lines it cannot use become skips: no module text makes it fail.
class ModuleParser final {
public:
    ModuleParser(TextMap values, TextMap resources);

    // A Surge module, Loon plugin or Quantumult X snippet.
    void readText(std::string_view text);
    // A Stash override: the document and the text it was read from.
    void readStash(const records::Json& document, std::string_view text);
    [[nodiscard]] models::MitmModuleContent take();

private:
    using Reason = models::MitmModuleSkipReason;

    // Headers, "#!arguments", "#!input", "#!select" and the [Argument] section.
    void readHeaders(const std::vector<std::string>& lines);
    void readHeaderLine(std::string_view line);
    void readArgumentLine(std::string_view line);
    void readArgumentsHeader();
    [[nodiscard]] std::string valueOf(const models::MitmModuleArgument& argument) const;
    [[nodiscard]] std::string substitute(std::string line) const;
    void dispatch(const std::string& section, const std::string& line, const std::string& raw);
    // A line of a Quantumult X snippet; false when it is none of its forms.
    bool readQuantumultXLine(const std::string& line);
    void addHostnames(std::string_view section, std::string_view line);

    void skip(std::string_view section, std::string_view text, Reason reason);
    // The stored file of a remote address or attached file name, or nothing after a skip.
    [[nodiscard]] std::optional<std::string>
    resolveFile(std::string_view section, std::string_view shown, std::string_view reference);
    void addMapLocal(std::string_view section, std::string_view shown, std::string_view pattern,
                     Params parameters);
    void addScript(std::string_view section, std::string_view shown, std::string_view name,
                   std::string_view reference, const Params& fields, const Params& options = {});
    void addScriptSource(std::string_view type, std::string text);
    // Loon's "[{name},{name}]" argument as a JSON object of the arguments' values.
    [[nodiscard]] std::optional<records::Json> argumentJson(const std::string* text) const;

    // Rules and rewrites.
    void addRule(std::string_view section, std::string_view line,
                 std::optional<std::string_view> shown = std::nullopt);
    void addFilterLine(std::string_view line);
    void addLoonRewrite(std::string_view section, std::string_view line);
    void addLoonMock(std::string_view section, std::string_view line, std::string_view pattern,
                     const std::vector<Token>& tokens);
    void addQuantumultXRewrite(std::string_view line);
    void addSurgeMapLocal(std::string_view section, std::string_view line);
    void addStashUrlRewrite(std::string_view text);
    void addStashHeaderRewrite(std::string_view text);
    void addStashBodyRewrite(std::string_view text);
    void addStashMock(const records::Json& item);

    // Scripts and tasks.
    void addScriptLine(std::string_view section, std::string_view line, std::string_view raw);
    void addQuantumultXScript(std::string_view line, std::string_view pattern,
                              const ScriptAction& action, std::string_view address);
    void addTaskLine(std::string_view line);
    void addStashScript(std::string_view section, const records::Json& item);

    // Stash overrides.
    void readStashArguments(const records::Json& arguments);
    void readStashHttp(const records::Json& http);
    void readStashCron(const records::Json& cron);
    [[nodiscard]] std::string stashValue(const records::Json& value) const;
    [[nodiscard]] std::string stashReference(const std::vector<std::string>& match) const;

    TextMap m_values;
    TextMap m_resources;
    // Keys lower-cased; the first occurrence of a key wins.
    TextMap m_headers;
    std::vector<models::MitmModuleArgument> m_headerArguments;
    std::vector<models::MitmModuleArgument> m_sectionArguments;
    std::vector<models::MitmModuleArgument> m_stashArguments;
    records::Json m_scriptProviders;
    models::MitmModuleContent m_content;
};

// The text of a YAML value: empty for null, a text as it is, anything else as JSON.
[[nodiscard]] std::string textOf(const records::Json& value);
// How a skip shows an entry of a YAML override: a text as it is, anything else as JSON.
[[nodiscard]] std::string shownText(const records::Json& item);

} // namespace mitm
