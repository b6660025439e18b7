#pragma once

#include "app/models/quelt_config/profile_overrides.h"
#include "app/models/quelt_config/proxy_group.h"
#include "app/models/quelt_config/rule.h"
#include "app/models/record/coded_exception.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace models {

enum class CustomImportIssue { Unreadable, RuleType, Entry };

// Why an import into a custom profile stopped: the first entry it could not read.
class CustomImportException final : public records::CodedException {
public:
    CustomImportException(CustomImportIssue issue, std::string subject, std::string message);

    [[nodiscard]] CustomImportIssue issue() const { return m_issue; }
    // The rule line or the label of the entry; empty for an unreadable text.
    [[nodiscard]] const std::string& subject() const { return m_subject; }
    // "CustomImportException(ruleType, FOO,bar,DIRECT, )".
    [[nodiscard]] std::string toString() const;

private:
    CustomImportIssue m_issue;
    std::string m_subject;
};

// (age secret key, URL) of a subscription or provider source.
using SourceKey = std::pair<std::string, std::string>;

// What the application already holds, so that an import reuses it and never overwrites it.
struct CustomImportContext {
    // Distinct group names of every other profile.
    std::set<std::string> groupNames;
    // Labels and shown names of every profile.
    std::set<std::string> profileLabels;
    // URL profiles by source, to their shown name.
    std::map<SourceKey, std::string> profileSources;
    // Definitions of every stored custom proxy.
    std::vector<records::Json> proxies;
    std::set<std::string> ruleProviderLabels;
    // Stored rule providers with a URL, by ("", URL), to their label.
    std::map<SourceKey, std::string> ruleProviderSources;
};

// Services of the layers above that the import needs: the labelling of a new source against the
// labels taken.
struct CustomImportTools {
    std::function<std::string(const std::string& label,
                              const std::function<bool(const std::string&)>& isTaken)>
        uniqueLabel;
};

// A provider the import creates.
struct NewSource {
    std::string ageSecretKey;
    // YAML of an inline payload, else empty.
    std::string content;
    std::string label;
    std::string url;

    friend bool operator==(const NewSource&, const NewSource&) = default;
};

struct CustomProfileImport {
    std::vector<NewSource> proxyProviders;
    std::vector<NewSource> ruleProviders;
    // Proxy definitions to create, each with its final name.
    std::vector<records::Json> proxies;
    // Final proxy name to final dialer name.
    records::OrderedMap<std::string, std::string> dialers;
    std::vector<ProxyGroup> proxyGroups;
    std::vector<Rule> rules;
    ProfileOverrides overrides;
    std::int64_t droppedSubRules = 0;
    // The one warning naming the listener keys left out, as a downloaded profile gets it.
    std::optional<std::string> warning;
    // Keys the user wrote that the custom profile has no place for, as "proxy-groups.NAME.KEY"
    // or "proxy-providers.NAME.override.KEY", in document order.
    std::vector<std::string> keysLeftOut;
};

// Turns a core configuration into the parts of a custom profile, renaming whatever would
// collide and reusing proxies and sources the application already holds. Pure: it runs on a
// background worker. Throws CustomImportException for the first entry it cannot read.
[[nodiscard]] CustomProfileImport readCustomProfileImport(const CustomImportContext& context,
                                                          std::string_view bytes,
                                                          const CustomImportTools& tools);

// One rule line: its type must be a rule keyword (in any case); rule sets and the target take
// their new names.
[[nodiscard]] Rule importRuleLine(std::string_view line, const RenameMap& targets,
                                  const RenameMap& ruleSets);

// Runs step; any failure becomes a CustomImportException of the entry's label.
template <typename Step>
auto importEntry(const std::string& label, Step&& step) -> decltype(step())
{
    try {
        return step();
    } catch (const CustomImportException&) {
        throw;
    } catch (const std::exception& error) {
        throw CustomImportException(CustomImportIssue::Entry, label, error.what());
    }
}

// The value as a map with text keys, when it is one.
[[nodiscard]] const records::Json* asStringObjectMap(const records::Json& value);

} // namespace models
