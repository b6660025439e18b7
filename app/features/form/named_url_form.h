#pragma once

#include "app/common/input_entries.h"
#include "app/features/form/field_issue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

// One link the form hands back.
struct NamedUrl {
    std::string ageSecretKey; // "" when not asked or not given
    std::string label;        // may be ""
    std::string url;

    friend bool operator==(const NamedUrl&, const NamedUrl&) = default;
};

enum class NamedUrlField { Label, Url };

using NamedUrlIssue = FieldIssue<NamedUrlField>;

using TextValidator = std::function<std::optional<std::string>(const std::string&)>;

inline constexpr int kMaxUrlLength = 2048;

// The built-in check of a link: not blank, and an http, https or ftp link with a host.
[[nodiscard]] std::optional<std::string> builtInUrlIssue(const std::string& text,
                                                         const std::string& urlLabel,
                                                         const l10n::AppLocalizations& messages);

struct NamedUrlFormOptions {
    std::string label;
    std::string url;
    // Names the link field in messages; none: the "URL" message.
    std::optional<std::string> urlLabel;
    TextValidator labelValidator;
    // None: the built-in check.
    TextValidator urlValidator;
    bool batchAllowed = false;
    // Links that exist already; the batch counts them as skipped.
    std::unordered_set<std::string> existing;
    bool withAgeSecretKey = false;
};

// The form in which the user enters a link to fetch, with an optional name, or many links at
// once in the batch mode. Holds the texts; the view mirrors them.
class NamedUrlForm final {
public:
    NamedUrlForm(NamedUrlFormOptions options,
                 std::shared_ptr<const l10n::AppLocalizations> messages);

    [[nodiscard]] const std::string& urlLabel() const { return m_urlLabel; }
    [[nodiscard]] bool isBatch() const { return m_batch; }
    [[nodiscard]] bool showsErrors() const { return m_showErrors; }
    [[nodiscard]] const std::string& batchText() const { return m_batchText; }
    [[nodiscard]] const std::optional<common::ParsedInput<std::string>>& parsed() const
    {
        return m_parsed;
    }

    void setLabel(std::string label) { m_label = std::move(label); }
    void setUrl(std::string url) { m_url = std::move(url); }
    void setAgeSecretKey(std::string key) { m_ageSecretKey = std::move(key); }
    // Parses the batch text again.
    void setBatchText(std::string text);
    // Switches between one link and many, hiding the errors. Entering the batch mode with an
    // empty batch text carries the typed link over.
    void toggleBatch();

    // A link of the batch: too long, else the caller's check or the built-in one.
    [[nodiscard]] std::optional<std::string> batchEntryIssue(const std::string& entry) const;
    // The single mode's check: the name, then the link, as typed.
    [[nodiscard]] std::optional<NamedUrlIssue> singleIssue() const;
    // The page's error text: in the single mode the issue once errors are shown; in the batch
    // mode the first three issues by line, or, once errors are shown and nothing was read,
    // that the link cannot be empty.
    [[nodiscard]] std::optional<std::string> pageError() const;
    // The batch section's footer: how many links will be added and skipped.
    [[nodiscard]] std::optional<std::string> batchFooter() const;
    // The records to hand back, or none (and the errors shown) when the form is not ready.
    [[nodiscard]] std::optional<std::vector<NamedUrl>> submit();

private:
    [[nodiscard]] std::optional<std::string> urlIssue(const std::string& text) const;

    NamedUrlFormOptions m_options;
    std::shared_ptr<const l10n::AppLocalizations> m_messages;
    std::string m_urlLabel;
    std::string m_label;
    std::string m_url;
    std::string m_ageSecretKey;
    std::string m_batchText;
    bool m_batch = false;
    bool m_showErrors = false;
    std::optional<common::ParsedInput<std::string>> m_parsed;
};

} // namespace features::form
