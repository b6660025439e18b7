#pragma once

#include "app/widgets/code_editor/code_editor_hooks.h"
#include "toolkit/painting/color.h"
#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <memory>
#include <optional>

namespace toolkit {
class FocusNode;
class TextMagnifier;
} // namespace toolkit

namespace widgets {

class CodeEditorController;
class CodeLineStyler;
class RenderCodeView;

struct CodeEditorOptions {
    // Required; owned by the caller and outliving the component.
    CodeEditorController* controller = nullptr;
    // A node owned elsewhere; else the editor makes its own.
    toolkit::FocusNode* focusNode = nullptr;
    // The code's style; the gutter's numbers take its colour unless gutterStyle sets one.
    toolkit::TextStyle style;
    toolkit::TextStyle gutterStyle;
    // None styles every line plainly; borrowed, it must outlive the component.
    const CodeLineStyler* styler = nullptr;
    bool readOnly = false;
    bool wordWrap = false;
    bool autofocus = false;
    toolkit::Color caretColor = toolkit::Color(0xFF3F6FD8);
    toolkit::Color selectionColor = toolkit::Color(0x663F6FD8);

    // Hooks; each borrowed and outliving the component, or empty.
    CodeCompletionHook* completion = nullptr;
    CodeScrollPosition* scroll = nullptr;
    toolkit::TextMagnifier* magnifier = nullptr;
    CodeContextMenuBuilder contextMenuBuilder;
    // Ctrl+F (false) and Ctrl+H (true); a read-only editor asks for finding only.
    std::function<void(bool replace)> onFindRequested;
    // The clipboard; the system's when unset. A write it refuses is told to onClipboardFailed.
    CodeClipboardWriter writeClipboard;
    CodeClipboardReader readClipboard;
    std::function<void()> onClipboardFailed;
    // Told the render box once it exists, for tests and benchmarks that count its work.
    std::function<void(RenderCodeView*)> onRenderBox;
};

// The code editor: the document's lines with a gutter of numbers, edited through the keyboard,
// the pointer, the clipboard and input methods. It lays out only the lines in view, blinks the
// caret only while focused, and leaves no timer behind when it loses focus.
class CodeEditor final : public toolkit::StatefulComponent {
public:
    explicit CodeEditor(CodeEditorOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const CodeEditorOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    CodeEditorOptions m_options;
};

} // namespace widgets
