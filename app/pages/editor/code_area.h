#pragma once

#include "app/enum/app_setting_enums.h"
#include "app/features/editor/quelt_schema.h"
#include "app/pages/editor/editor_language.h"
#include "app/widgets/code_editor/code_editor_hooks.h"

#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace reactive {
class Container;
}
namespace code_editor {
class FindController;
}
namespace widgets {
class CodeEditorController;
}

namespace editor_page {

// The editor's text family, drawn from the fonts the program installs or bundles.
inline constexpr const char* kEditorFontFamily = "JetBrainsMono";
// Above the text while the find panel shows; otherwise the page's bar is.
inline constexpr double kCodeAreaFindTopInset = 8;
inline constexpr double kCodeAreaRightInset = 16;

// The point size each editor size setting stands for.
[[nodiscard]] double editorFontPointSize(models::EditorFontSize size);
// What the scrollbar's pill says while its thumb is dragged: the 1-based line at the top of the
// view, held within the document, and the document's line count ("120 / 3400").
[[nodiscard]] QString codeScrollLabel(std::int64_t topLine, std::int64_t lineCount);

struct CodeAreaOptions {
    reactive::Container* container = nullptr;
    std::shared_ptr<widgets::CodeEditorController> controller;
    code_editor::FindController* find = nullptr;
    bool readOnly = false;
    Language language = Language::Text;
    features::editor::EditorSchema schema = features::editor::EditorSchema::Config;
    // The system clipboard when unset.
    widgets::CodeClipboardWriter writeClipboard = {};
};

// The editor page's body: the code editor in the editor's font and size, coloured by the
// light or dark palette of the page, wrapping as the settings say, with completion while
// editable, the find panel over it while the find controller shows it, and the context menu.
class CodeArea final : public toolkit::StatefulComponent {
public:
    explicit CodeArea(CodeAreaOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const CodeAreaOptions& options() const { return m_options; }
    [[nodiscard]] reactive::Container& container() const { return *m_options.container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    CodeAreaOptions m_options;
};

} // namespace editor_page
