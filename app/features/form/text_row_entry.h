#pragma once

#include <functional>
#include <optional>
#include <string>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

enum class AllowEmpty { No, Yes };

// How a settings text row turns what the user typed into the value it stores.
struct TextRowEntry {
    // The row title, also the name used in messages.
    std::string label;
    // Checks a non-empty entry after the transform.
    std::function<std::optional<std::string>(const std::string&, const l10n::AppLocalizations&)>
        validator;
    // Applied to every entry before it is checked and stored (trimming, for instance); when
    // it gives nothing the entry stays as typed.
    std::function<std::optional<std::string>(const std::string&)> transform;
    AllowEmpty allowEmpty = AllowEmpty::No;

    // The entry as it would be stored; none stays none (a cancelled dialog).
    [[nodiscard]] std::optional<std::string>
    transformed(const std::optional<std::string>& entry) const;
    // The input dialog's message for the entry, or none when it may be stored.
    [[nodiscard]] std::optional<std::string> issue(const std::optional<std::string>& entry,
                                                   const l10n::AppLocalizations& messages) const;
    // What to store for the dialog's result: none when it was cancelled or would store the
    // current value again.
    [[nodiscard]] std::optional<std::string> write(const std::optional<std::string>& result,
                                                   const std::string& current) const;
};

// The row's subtitle: the current value, none while it is empty.
[[nodiscard]] std::optional<std::string> textRowSubtitle(const std::string& value);

} // namespace features::form
