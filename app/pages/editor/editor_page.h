#pragma once

#include "app/features/editor/quelt_schema.h"
#include "app/pages/editor/editor_content.h"
#include "app/pages/editor/editor_document.h"
#include "app/pages/editor/editor_language.h"
#include "app/widgets/code_editor/code_editor_hooks.h"

#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace reactive {
class Container;
}

namespace editor_page {

// Produces the page's document; none closes the page.
using EditorLoader = std::function<QCoro::Task<std::optional<EditorDocument>>()>;
// The save action; a task returned keeps the page saving until it ends.
using EditorSave = std::function<std::optional<QCoro::Task<void>>(
    toolkit::BuildContext& context, QString title, std::shared_ptr<const EditorContent> content)>;
// Asked when the user leaves with unsaved changes; true lets the page go.
using EditorLeave = std::function<QCoro::Task<bool>(toolkit::BuildContext& context, QString title,
                                                    std::shared_ptr<const EditorContent> content)>;

struct EditorPageOptions {
    // The title field's first text, and what a changed title is told from.
    QString title;
    // The document's text when there is no loader.
    std::optional<QString> content = {};
    EditorLoader loader = {};
    Language language = Language::Text;
    bool titleEditable = false;
    // Applied once to the loaded text as soon as the editor is ready, as one undoable change.
    std::function<QString(const QString&)> edit = {};
    EditorSave onSave = {};
    EditorLeave onPop = {};
    // None: read-only exactly when there is no onSave.
    std::optional<bool> readOnly = {};
    features::editor::EditorSchema schema = features::editor::EditorSchema::Config;
    // The system clipboard when unset.
    widgets::CodeClipboardWriter writeClipboard = {};
};

// The full-page text editor every screen opens for a document. It never reads or writes files:
// it shows the text or what the loader gives, and hands the edited document to the callbacks,
// which decide when the page closes. The document is installed only once the page's route has
// arrived, so a large text is never laid out while the route moves; a late or replaced document
// is let go at once.
class EditorPage final : public toolkit::StatefulComponent {
public:
    EditorPage(reactive::Container& container, EditorPageOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_options(std::move(options))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const EditorPageOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    EditorPageOptions m_options;
};

} // namespace editor_page
