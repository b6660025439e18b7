/*
 * Sets up a code editor in a headless view and gives tests short calls for focus, typing, keys and
 * caret moves. Input goes through the view, while caret moves and text reads go straight to the
 * controller. These calls pump the view after acting, so the layout is up to date when a test
 * looks at it.
 */
#pragma once

#include "app/core/native/rope_bridge.h"
#include "app/widgets/code_editor/code_editor.h"
#include "app/widgets/code_editor/code_editor_controller.h"
#include "app/widgets/code_editor/render_code_view.h"
#include "toolkit/widgets/focus_node.h"

#include "tests/support/toolkit/input_scene.h"

#include <functional>
#include <memory>

namespace code_editor_test {

inline const QRectF kEditorArea(0, 0, 400, 300);

inline toolkit::TextStyle codeStyle()
{
    toolkit::TextStyle style;
    style.fontFamily = QStringLiteral("DejaVu Sans Mono");
    style.fontSize = 13;
    style.color = toolkit::Color(0xFF202020);
    return style;
}

// One editor filling a 400×300 view, focused by a tap unless told otherwise.
struct EditorScene {
    widgets::CodeEditorController controller;
    toolkit::FocusNode node{"code"};
    widgets::RenderCodeView* box = nullptr;
    // Declared last so that it is destroyed first, while the controller and focus node its widgets
    // point to are still alive.
    std::unique_ptr<toolkit::HeadlessView> view;

    explicit EditorScene(const QString& text,
                         const std::function<void(widgets::CodeEditorOptions&)>& configure = {})
        : controller(core::RopeBridge::fromText(text))
    {
        widgets::CodeEditorOptions options;
        options.controller = &controller;
        options.focusNode = &node;
        options.style = codeStyle();
        // The callback keeps this scene's address, so a scene must stay where it was built.
        options.onRenderBox = [this](widgets::RenderCodeView* shown) { box = shown; };
        // Runs after the defaults are set, so a test can override them or read the controller from
        // the options.
        if (configure)
            configure(options);
        view = std::make_unique<toolkit::HeadlessView>(QSizeF(400, 300));
        view->setContent(
            toolkit::testing::placed(kEditorArea, std::make_shared<widgets::CodeEditor>(options)));
        view->pump();
    }

    void focus()
    {
        node.requestFocus();
        view->pump();
    }
    void type(const QString& text)
    {
        // Sends one key press per UTF-16 unit, so a character outside the basic plane would arrive
        // as two halves.
        for (const QChar c : text)
            view->pressKey(Qt::Key_unknown, {}, QString(c));
        view->pump();
    }
    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        view->pressKey(key, modifiers);
        view->pump();
    }
    [[nodiscard]] QString text() const
    {
        return controller.document().buffer().slice(0, controller.document().length());
    }
    void caretAt(std::uint64_t offset)
    {
        controller.setSelection({offset, offset});
        view->pump();
    }
};

} // namespace code_editor_test
