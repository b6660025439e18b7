#include "app/pages/editor/editor_document.h"

#include "app/core/native/native_lib.h"
#include "app/core/native/rope_bridge.h"
#include "app/core/native/rope_documents.h"
#include "reactive/run_in_background.h"

namespace editor_page {

std::uint64_t EditorDocument::length() const
{
    return m_buffer ? m_buffer->length() : 0;
}

bool editorNativeReady(const core::NativeLib* library)
{
    return library != nullptr && library->isInitialized();
}

QByteArray encodeUtf8(const QString& text)
{
    return text.toUtf8();
}

QCoro::Task<EditorDocument> createEditorDocument(core::NativeLib& library, QString text,
                                                 Utf8Encoder encode)
{
    core::NativeLibApi& api = library.api();
    if (std::uint64_t(text.size()) < kLargeDocumentUnits) {
        if (text.contains(u'\r'))
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        std::shared_ptr<core::RopeBridge> buffer = api.ropeFromText(text);
        co_return EditorDocument(std::move(buffer), std::move(text));
    }
    QByteArray bytes = co_await reactive::runInBackground(encode, std::move(text));
    co_return EditorDocument(co_await core::openRopeDocument(api, std::move(bytes)));
}

QCoro::Task<EditorDocument> readEditorDocument(core::NativeLib& library, QString path,
                                               QString ifMissing)
{
    core::NativeLibApi& api = library.api();
    std::optional<core::EditorOpenError> failure;
    try {
        co_return EditorDocument(co_await api.openRopeFile(path));
    } catch (const core::EditorOpenError& error) {
        failure = error;
    }
    switch (failure->kind()) {
    case core::EditorOpenErrorKind::NotFound:
        co_return co_await createEditorDocument(library, std::move(ifMissing));
    case core::EditorOpenErrorKind::NotUtf8:
        throw core::DocumentFormatError(failure->what());
    case core::EditorOpenErrorKind::Unreadable:
        break;
    }
    throw EditorFileSystemError(failure->what(), std::move(path));
}

} // namespace editor_page
