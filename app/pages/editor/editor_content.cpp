/*
 * Reads the live document as text or UTF-8, choosing by length where the conversion runs. Below
 * kLargeDocumentUnits it is done in place; from that length on, readBytes encodes a copy of the
 * buffer and readText decodes those bytes in the background.
 */
#include "app/pages/editor/editor_content.h"

#include "app/core/native/rope_bridge.h"
#include "app/pages/editor/editor_document.h"
#include "app/widgets/code_editor/code_editor_controller.h"
#include "reactive/run_in_background.h"

#include <stdexcept>

namespace editor_page {

std::shared_ptr<widgets::CodeEditorController> EditedContent::controller() const
{
    std::shared_ptr<widgets::CodeEditorController> alive = m_controller.lock();
    if (!alive)
        throw std::logic_error("the editor of this content has closed");
    return alive;
}

QCoro::Task<QString> EditedContent::readText() const
{
    const std::shared_ptr<widgets::CodeEditorController> editing = controller();
    const core::RopeBridge& buffer = editing->document().buffer();
    if (buffer.length() < kLargeDocumentUnits)
        co_return buffer.text();
    // readBytes locks the controller again for itself, so closing between the two steps would
    // surface as its std::logic_error.
    QByteArray bytes = co_await readBytes();
    co_return co_await reactive::runInBackground(
        [](const QByteArray& utf8) { return QString::fromUtf8(utf8); }, std::move(bytes));
}

QCoro::Task<QByteArray> EditedContent::readBytes() const
{
    // Kept in the coroutine's frame, so the controller stays alive across the await.
    const std::shared_ptr<widgets::CodeEditorController> editing = controller();
    const core::RopeBridge& buffer = editing->document().buffer();
    if (buffer.length() < kLargeDocumentUnits)
        co_return buffer.text().toUtf8();
    // A handle of its own, dropped however the read ends.
    const std::shared_ptr<const core::RopeBridge> snapshot = buffer.copy();
    co_return co_await snapshot->toBytes();
}

} // namespace editor_page
