#pragma once

#include "app/features/editor/quelt_schema.h"
#include "app/features/form/quick_edit.h"

#include "toolkit/widgets/component.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <string>

namespace presentation {
class Dialogs;
}
namespace toolkit {
class BuildContext;
}

namespace form {

enum class QuickEditLanguage { Text, Yaml };

// What the code editor page opened for a quick edit shows and how it saves.
struct QuickEditorRequest {
    QString title;
    QString text;
    QuickEditLanguage language = QuickEditLanguage::Yaml;
    editor::EditorSchema schema = editor::EditorSchema::Config;
    // Given the edited text; true closes the page.
    std::function<QCoro::Task<bool>(std::string)> save;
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

} // namespace form
