#pragma once

#include "app/models/quelt_config/proxy_field.h"

#include <string>

namespace l10n {
class AppLocalizations;
}

// How the proxy editor names and bounds each field, and where its "Add setting" sheet lists it.
namespace views::profiles {

// The groups of the "Add setting" sheet, in the order it lists them.
enum class ProxyOptionSection { Authentication, Transport, Tls, Other, Connection };

[[nodiscard]] std::string proxyFieldLabel(models::ProxyField field,
                                          const l10n::AppLocalizations& messages);
// The longest text the field's input takes.
[[nodiscard]] int proxyFieldMaxLength(models::ProxyField field);
[[nodiscard]] ProxyOptionSection optionSectionOf(models::ProxyField field);
[[nodiscard]] std::string optionSectionTitle(ProxyOptionSection section,
                                             const l10n::AppLocalizations& messages);

} // namespace views::profiles
