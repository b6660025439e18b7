#pragma once

#include "app/widgets/code_editor/undo_history.h"
#include "toolkit/foundation/key_event.h"
#include "toolkit/foundation/listenable.h"
#include "toolkit/widgets/component.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace widgets {

class CodeEditorController;

// The completion popup the editor shows under its caret. The editor tells it when the user
// typed and offers it keys first; it tells the editor when what it shows changed.
class CodeCompletionHook : public toolkit::ChangeNotifier {
public:
    // The user typed into an editable editor.
    virtual void typed(CodeEditorController& controller) = 0;
    // Returns whether the popup took the key (moving, choosing, closing).
    virtual bool handleKey(const toolkit::KeyEvent& event, CodeEditorController& controller) = 0;
    // The caret moved otherwise, focus went, or the editor became read-only.
    virtual void dismiss() = 0;
    // The popup placed against the caret's rectangle within the editor's area, or none.
    [[nodiscard]] virtual toolkit::ComponentPtr popup(QRectF caret, QSizeF area) = 0;
};

// What a context menu of the editor gets: live getters, where it goes, and what it may do.
struct CodeContextMenuRequest {
    std::function<QPointF()> pointer;
    std::function<EditSelection()> selection;
    std::function<std::uint64_t()> textLength;
    // The caret's or the selection's rectangle in the view's logical pixels, as the menu opened.
    QRectF anchor;
    // The same rectangle now, for a menu that stays open while the selection changes; empty
    // once the editor is gone.
    std::function<QRectF()> selectionAnchor;
    std::function<void()> copy;
    std::function<void()> cut;
    std::function<void()> paste;
    std::function<void()> selectAll;
};
using CodeContextMenuBuilder = std::function<void(const CodeContextMenuRequest&)>;

// Where the editor is scrolled, for a scrollbar beside it: told after every layout that moved
// it, and able to move it.
class CodeScrollPosition final : public toolkit::ChangeNotifier {
public:
    [[nodiscard]] double offset() const { return m_offset; }
    [[nodiscard]] double extent() const { return m_extent; }
    [[nodiscard]] double viewHeight() const { return m_viewHeight; }
    // Asks the editor to scroll there; it moves at once and lays out in the next frame.
    void jumpTo(double offset)
    {
        m_requested = offset;
        notifyListeners();
    }
    // The line at a distance from the top of the document, by the heights the editor has
    // measured (lines not yet seen count as one line each); 0 while no editor is laid out.
    [[nodiscard]] std::int64_t lineAt(double offset) const
    {
        return m_lineAt ? m_lineAt(offset) : 0;
    }

    // The editor's side.
    void report(double offset, double extent, double viewHeight)
    {
        if (offset == m_offset && extent == m_extent && viewHeight == m_viewHeight)
            return;
        m_offset = offset;
        m_extent = extent;
        m_viewHeight = viewHeight;
        notifyListeners();
    }
    [[nodiscard]] std::optional<double> takeRequest() { return std::exchange(m_requested, {}); }
    void setLineLookup(std::function<std::int64_t(double)> lineAt) { m_lineAt = std::move(lineAt); }

private:
    double m_offset = 0.0;
    double m_extent = 0.0;
    double m_viewHeight = 0.0;
    std::optional<double> m_requested;
    std::function<std::int64_t(double)> m_lineAt;
};

// Writes text to the clipboard; returns whether it took it. The system's clipboard by default.
using CodeClipboardWriter = std::function<bool(const QString&)>;
using CodeClipboardReader = std::function<QString()>;

} // namespace widgets
