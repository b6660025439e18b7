/*
 * Finds the fields that keep a definition from being sent to the core and words each as an issue
 * for the form. Required keys are looked up at the top level of the definition and tested for
 * blankness; the port then gets a range check of its own. An empty result means nothing was found
 * here, not that the core will accept the definition.
 */
#include "app/views/profiles/custom/proxy_field_check.h"

#include "app/features/form/number_row_entry.h"
#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/proxy_field_rules.h"
#include "app/views/profiles/custom/proxy_field_labels.h"

#include <QString>

#include <array>
#include <string>
#include <string_view>

namespace views::profiles {
namespace {

constexpr std::int64_t kFirstPort = 1;
constexpr std::int64_t kLastPort = 65535;

const records::Json* topLevel(const models::CustomProxy& proxy, std::string_view key)
{
    return proxy.valueAt(std::array<std::string_view, 1>{key});
}

// Numbers and booleans are never blank, so a port of 0 passes here and is left to the range check.
// Text of nothing but whitespace is blank, as are an empty array and an empty object.
bool isBlank(const records::Json* value)
{
    if (!value || value->is_null())
        return true;
    if (value->is_string())
        return QString::fromStdString(value->get<std::string>()).trimmed().isEmpty();
    return (value->is_array() || value->is_object()) && value->empty();
}

// The port as the form stores it (a number) or as a pasted definition may hold it (text).
std::optional<std::int64_t> portOf(const records::Json& value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_string())
        return features::form::parseRowInteger(value.get<std::string>());
    return std::nullopt;
}

// The label the form shows for a definition key; the key itself for one without a row.
std::string labelOf(const models::CustomProxy& proxy, std::string_view key,
                    const l10n::AppLocalizations& messages)
{
    if (key == "server")
        return messages.server();
    if (key == "port")
        return messages.port();
    // Only a field whose path is a single key can match, since the keys looked up are top-level
    // ones.
    for (const models::ProxyField field : models::requiredFields(proxy)) {
        const auto path = models::pathOf(field);
        if (path.size() == 1 && path.front() == key)
            return proxyFieldLabel(field, messages);
    }
    return std::string(key);
}

} // namespace

std::vector<models::CustomIssue> proxyFieldIssues(const models::CustomProxy& proxy,
                                                  const l10n::AppLocalizations& messages)
{
    std::vector<models::CustomIssue> issues;
    for (const std::string_view key : models::requiredKeys(proxy))
        if (isBlank(topLevel(proxy, key)))
            issues.push_back(models::CustomIssue::invalidField(
                messages.emptyTip(labelOf(proxy, key, messages))));
    // A blank port is skipped, because the loop above has reported it where it is required. 0 and
    // 65536 are refused, 1 and 65535 pass.
    if (const records::Json* port = topLevel(proxy, "port"); !isBlank(port)) {
        const std::optional<std::int64_t> number = portOf(*port);
        if (!number || *number < kFirstPort || *number > kLastPort)
            issues.push_back(models::CustomIssue::invalidField(messages.numberRangeTip(
                messages.port(), std::to_string(kFirstPort), std::to_string(kLastPort))));
    }
    return issues;
}

} // namespace views::profiles
