#pragma once

#include "app/features/form/form_codes.h"
#include "app/models/record/coded_exception.h"

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace l10n {
class AppLocalizations;
}
namespace presentation {
class Dialogs;
}

namespace features::form {

// Thrown by an apply callback to keep the editor open without a word: it has told the user
// already, or the user backed out of a question.
class QuickEditCancelled final : public records::CodedException {
public:
    QuickEditCancelled()
        : CodedException("Quick edit cancelled", codes::kQuickEditCancelled, "Quick edit cancelled",
                         std::nullopt)
    {}
};

// What the quick editor needs to save: the text it opened with and how to apply an edit.
struct QuickEdit {
    std::string initialText;
    // Applies the edited text, or throws: a common::MessageException with the sentence
    // to show, QuickEditCancelled, or any failure.
    std::function<QCoro::Task<void>(std::string)> apply;
    // Shown instead of a parser's own message when the text cannot be read at all.
    std::optional<std::string> invalidMessage;
};

// Whether a failure means the text could not be read (as opposed to read and refused).
[[nodiscard]] bool isParseFailure(const std::exception_ptr& error);

// The editor's save: true to close it. Unchanged text closes without applying; an applied
// text closes; a cancelled apply stays; a failed one asks, with the reason, whether to discard
// the edit, and closes only when the user agrees. The dialogs outlive every editor.
[[nodiscard]] QCoro::Task<bool>
saveQuickEdit(presentation::Dialogs& dialogs,
              std::shared_ptr<const l10n::AppLocalizations> messages, QuickEdit quickEdit,
              std::string text);

} // namespace features::form
