#pragma once

#include "app/models/quelt_config/custom_proxy.h"
#include "app/views/profiles/custom/proxy_field_labels.h"

#include <set>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

// The optional settings of the proxy editor: which rows its "Options" section lists and what
// adding, changing and removing one writes. An empty value never stays in the definition, so a
// row the user added and left empty is remembered in the proxy's empty options instead.
namespace views::profiles {

using ProxyFieldSet = std::set<models::ProxyField>;

[[nodiscard]] bool hasFieldValue(const models::CustomProxy& proxy, models::ProxyField field);
// The optional fields that hold a value or that the proxy remembers as added and empty.
[[nodiscard]] ProxyFieldSet fieldsToShow(const models::CustomProxy& proxy);

// The "Add setting" sheet: the addable fields under their section's title, in section order.
struct ProxyOptionGroup {
    std::string title;
    std::vector<models::ProxyField> fields;
    friend bool operator==(const ProxyOptionGroup&, const ProxyOptionGroup&) = default;
};
[[nodiscard]] std::vector<ProxyOptionGroup>
proxyOptionGroups(const std::vector<models::ProxyField>& addable,
                  const l10n::AppLocalizations& messages);

class ProxyOptionRows final {
public:
    explicit ProxyOptionRows(const models::CustomProxy& opened);

    // The shown optional fields that apply, in catalogue order.
    [[nodiscard]] std::vector<models::ProxyField> rows(const models::CustomProxy& proxy) const;
    // The applicable optional fields not shown; "Add setting" is offered while any is left.
    [[nodiscard]] std::vector<models::ProxyField> addable(const models::CustomProxy& proxy) const;

    // Each returns the proxy to write.
    [[nodiscard]] models::CustomProxy setValue(const models::CustomProxy& proxy,
                                               models::ProxyField field,
                                               const records::Json& value);
    // A toggle starts on and a choice at its first option; any other field starts empty.
    [[nodiscard]] models::CustomProxy add(const models::CustomProxy& proxy,
                                          models::ProxyField field);
    [[nodiscard]] models::CustomProxy remove(const models::CustomProxy& proxy,
                                             models::ProxyField field);
    // After a type change: rows that still apply or hold a value stay.
    [[nodiscard]] models::CustomProxy reshown(const models::CustomProxy& proxy);
    // The proxy remembering exactly the shown rows that are still empty and untouched, as saved.
    [[nodiscard]] models::CustomProxy withEmptyOptions(const models::CustomProxy& proxy) const;
    // Every new value of the edited proxy: a field that took a value is no longer untouched.
    void noteValues(const models::CustomProxy& proxy);
    // After a link replaced the whole definition.
    void reset(const models::CustomProxy& proxy);

    [[nodiscard]] const ProxyFieldSet& shown() const { return m_shown; }
    [[nodiscard]] const ProxyFieldSet& untouched() const { return m_untouched; }

private:
    [[nodiscard]] models::CustomProxy apply(const models::CustomProxy& proxy,
                                            const ProxyFieldSet& unlocked);

    ProxyFieldSet m_shown;
    ProxyFieldSet m_untouched;
};

} // namespace views::profiles
