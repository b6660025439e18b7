#include "app/features/editor/code_editor_completion.h"

#include "app/core/native/rope_bridge.h"
#include "app/features/editor/completion_popup.h"
#include "app/features/editor/completion_popup_layout.h"
#include "app/widgets/code_editor/code_editor_controller.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stack_components.h"

#include <algorithm>

namespace features::editor {

namespace {

const QString kSnippetCaret = QStringLiteral("$0");

QCoro::Task<void> collectWords(std::shared_ptr<const core::RopeBridge> buffer,
                               std::function<void(QStringList)> done)
{
    done(co_await buffer->collectTokens());
}

} // namespace

CodeEditorCompletion::CodeEditorCompletion(CompletionSource source, toolkit::TextStyle popupStyle)
    : m_source(std::move(source)), m_style(std::move(popupStyle))
{}

CodeEditorCompletion::~CodeEditorCompletion() = default;

CompletionRequest CodeEditorCompletion::requestFor(const widgets::CodeEditorController& controller)
{
    const widgets::CodeDocument& document = controller.document();
    const core::RopeBridge& buffer = document.buffer();
    m_lines.bind(document);
    CompletionRequest request;
    request.document = &m_lines;
    request.version = std::int64_t(document.version());
    request.changeSince = [&document](std::int64_t since) -> std::optional<LineChange> {
        if (since < 0)
            return std::nullopt;
        const auto change = document.changeSince(std::uint64_t(since));
        if (!change)
            return std::nullopt;
        return LineChange{int(change->firstLine), int(change->linesNow), int(change->linesBefore)};
    };
    const std::uint64_t caret = controller.caret();
    const std::uint64_t line = buffer.lineOfOffset(caret);
    const QString text = buffer.line(line);
    request.caretLine = int(line);
    request.caretLineText = text.toStdString();
    request.caretColumn =
        std::size_t(text.left(qsizetype(caret - buffer.lineStart(line))).toUtf8().size());
    request.words = m_words;
    return request;
}

void CodeEditorCompletion::typed(widgets::CodeEditorController& controller)
{
    m_controller = &controller;
    if (!m_source)
        return;
    std::optional<Completion> completion = m_source(requestFor(controller));
    if (completion && completion->suggestions.empty())
        completion.reset();
    const bool changed = completion.has_value() || m_completion.has_value();
    m_completion = std::move(completion);
    m_selected = 0;
    if (changed)
        notifyListeners();
    refreshWords(controller);
}

void CodeEditorCompletion::refreshWords(const widgets::CodeEditorController& controller)
{
    // One collection at a time; the words of a version or two ago serve meanwhile.
    if (m_collecting || m_wordsVersion == controller.version())
        return;
    m_collecting = true;
    m_wordsVersion = controller.version();
    reactive::spawn(collectWords(controller.document().sharedBuffer(),
                                 [this, alive = m_lifetime.watch()](QStringList words) {
                                     if (!alive.isAlive())
                                         return;
                                     m_collecting = false;
                                     m_words.clear();
                                     m_words.reserve(std::size_t(words.size()));
                                     for (const QString& word : words)
                                         m_words.push_back(word.toStdString());
                                 }),
                    "completion words");
}

void CodeEditorCompletion::dismiss()
{
    if (!m_completion)
        return;
    m_completion.reset();
    notifyListeners();
}

bool CodeEditorCompletion::handleKey(const toolkit::KeyEvent& event,
                                     widgets::CodeEditorController& controller)
{
    if (!m_completion)
        return false;
    const int count = int(m_completion->suggestions.size());
    switch (event.logicalKey) {
    case Qt::Key_Down:
        m_selected = (m_selected + 1) % count;
        notifyListeners();
        return true;
    case Qt::Key_Up:
        m_selected = (m_selected + count - 1) % count;
        notifyListeners();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        insert(m_selected, controller);
        return true;
    case Qt::Key_Escape:
        dismiss();
        return true;
    default:
        return false;
    }
}

void CodeEditorCompletion::insert(int index, widgets::CodeEditorController& controller)
{
    if (!m_completion || index < 0 || index >= int(m_completion->suggestions.size()))
        return;
    const CompletionSuggestion& suggestion = m_completion->suggestions[std::size_t(index)];
    QString text = QString::fromStdString(suggestion.snippet.value_or(suggestion.label));
    std::optional<qsizetype> caretInText;
    if (const qsizetype marker = text.indexOf(kSnippetCaret); marker >= 0) {
        text.remove(marker, kSnippetCaret.size());
        caretInText = marker;
    }
    // What was typed of the suggestion goes, as far as it stands before the caret.
    const QString replaced = QString::fromStdString(m_completion->replaced);
    const core::RopeBridge& buffer = controller.document().buffer();
    const std::uint64_t caret = controller.caret();
    const std::uint64_t lineStart = buffer.lineStart(buffer.lineOfOffset(caret));
    const QString before = buffer.slice(lineStart, caret);
    const std::uint64_t start =
        before.endsWith(replaced) ? caret - std::uint64_t(replaced.size()) : caret;
    m_completion.reset();
    notifyListeners();
    controller.replaceRange(start, caret, text, widgets::EditKind::Other, caretInText);
}

toolkit::ComponentPtr CodeEditorCompletion::popup(QRectF caret, QSizeF area)
{
    if (!m_completion)
        return nullptr;
    const QRectF placed = completionPopupPlacement(
        caret, area, int(m_completion->suggestions.size()), completionRowHeight(m_style));
    toolkit::Positioned::Edges edges;
    edges.left = placed.left();
    edges.top = placed.top();
    edges.width = placed.width();
    edges.height = placed.height();
    CompletionPopupDetails details;
    details.suggestions = m_completion->suggestions;
    details.selectedIndex = m_selected;
    details.onSelected = [this, alive = m_lifetime.watch()](int index) {
        if (alive.isAlive() && m_controller)
            insert(index, *m_controller);
    };
    // Aligned to the start, the popup takes its own width of what is left beside the caret.
    return std::make_shared<toolkit::Positioned>(
        edges, std::make_shared<toolkit::Align>(
                   std::make_shared<EditorCompletionPopup>(std::move(details), m_style),
                   toolkit::Alignment::topLeft));
}

} // namespace features::editor
