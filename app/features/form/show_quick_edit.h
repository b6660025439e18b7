#pragma once

#include "app/features/editor/quelt_schema.h"
#include "app/features/form/quick_edit.h"

#include "toolkit/widgets/component.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace presentation {
class Dialogs;
}
namespace toolkit {
class BuildContext;
}

namespace features::form {

enum class QuickEditLanguage { Text, Yaml, JavaScript };
enum class TitleEditing { Fixed, Editable };
// What leaving the page with unsaved changes does: go at once, or ask whether to save first.
enum class LeavePrompt { None, OfferSave };

// What the code editor page opened for a quick edit shows and how it saves.
struct QuickEditorRequest {
    QString title;
    // The document, or with `path` what shows when that file is missing.
    QString text;
    // A file whose text the page shows, read as the page opens.
    std::optional<QString> path = {};
    QuickEditLanguage language = QuickEditLanguage::Yaml;
    editor::EditorSchema schema = editor::EditorSchema::Config;
    TitleEditing titleEditing = TitleEditing::Fixed;
    // Given the title as shown and the edited text; true closes the page. None: read-only.
    std::function<QCoro::Task<bool>(QString title, std::string text)> save;
    // Asking runs the save when the user says yes, and the page stays until it closes it.
    LeavePrompt leave = LeavePrompt::None;
};

// Builds the code editor page for a request; the screens above the form views supply it.
using QuickEditorPage = std::function<toolkit::ComponentPtr(QuickEditorRequest)>;

struct QuickEditPlacement {
    QString title;
    QuickEditLanguage language = QuickEditLanguage::Yaml;
    editor::EditorSchema schema = editor::EditorSchema::Config;
};

// Opens the editor page on the quick edit's text, over the nearest navigator that is not a
// sheet's (a card page on the mobile layout, a fading page otherwise), and completes when the
// page closes. Its save is saveQuickEdit's. The dialogs outlive the page.
QCoro::Task<void> showQuickEdit(toolkit::BuildContext& context, presentation::Dialogs& dialogs,
                                QuickEdit quickEdit, QuickEditPlacement placement,
                                const QuickEditorPage& page);

} // namespace features::form
