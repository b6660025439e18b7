#pragma once

#include "app/features/form/form_row.h"
#include "app/models/quelt_config/custom_proxy.h"

#include "toolkit/widgets/component.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

// The rows of the custom proxy editor, one per kind of field, over what the editor page
// holds.
namespace views::profiles {

using Leading = std::shared_ptr<const features::form::EntryButton>;

// What the rows read from and write to: the edited proxy and the page's own state.
class ProxyFieldPage {
public:
    virtual ~ProxyFieldPage() = default;

    [[nodiscard]] virtual const l10n::AppLocalizations& words() const = 0;
    [[nodiscard]] virtual models::CustomProxy edited() const = 0;
    virtual void update(const models::CustomProxy& proxy) = 0;
    // Writes the value and shows the fields it makes applicable.
    virtual void setFieldValue(models::ProxyField field, const records::Json& value) = 0;
    // Part of every text field's key: a new generation refills them all.
    [[nodiscard]] virtual int formGeneration() const = 0;
    [[nodiscard]] virtual bool isRevealed(const std::string& formKey) const = 0;
    virtual void toggleRevealed(const std::string& formKey) = 0;
    virtual void openChoice(models::ProxyField field) = 0;
    virtual void openValues(QString title, std::vector<std::string> path, int maxLength) = 0;
    virtual void openEntries(QString title, models::ProxyField field) = 0;
};

struct ProxyTextRowOptions {
    std::string key;
    int maxLength = 512;
    QString title;
    QString value;
    // None: "Optional".
    std::optional<QString> hintText = {};
    bool invalid = false;
    // Digits only, stored as a number.
    bool digitsOnly = false;
    // No commas.
    bool policyName = false;
    bool obscureText = false;
    Leading leading = {};
    toolkit::ComponentPtr suffix = {};
    // None: the text is stored under the key at the definition's top level.
    std::function<void(const QString&)> onChanged = {};
};
[[nodiscard]] toolkit::ComponentPtr proxyTextRow(ProxyFieldPage& page, ProxyTextRowOptions options);

// Hidden unless its eye shows it, each secret on its own.
[[nodiscard]] toolkit::ComponentPtr proxySecretRow(ProxyFieldPage& page, const std::string& formKey,
                                                   QString label, QString value,
                                                   std::optional<QString> hintText, Leading leading,
                                                   std::function<void(const QString&)> onChanged);
// "None" or the number of items; a tap opens the list's own page.
[[nodiscard]] toolkit::ComponentPtr proxyListRow(ProxyFieldPage& page,
                                                 const models::CustomProxy& proxy, int maxLength,
                                                 std::vector<std::string> path, QString label,
                                                 Leading leading = {});
[[nodiscard]] toolkit::ComponentPtr proxyMapRow(ProxyFieldPage& page,
                                                const models::CustomProxy& proxy,
                                                models::ProxyField field, Leading leading,
                                                QString label);
[[nodiscard]] toolkit::ComponentPtr proxyPickerRow(std::function<void()> onTap, QString label,
                                                   QString valueText, bool placeholder,
                                                   Leading leading = {});

// The row of one field, by its kind.
[[nodiscard]] toolkit::ComponentPtr proxyFieldRow(ProxyFieldPage& page,
                                                  const models::CustomProxy& proxy,
                                                  models::ProxyField field, Leading leading = {});

// A field's key path joined with ".".
[[nodiscard]] std::string proxyFormKey(models::ProxyField field);

} // namespace views::profiles
