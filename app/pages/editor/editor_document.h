#pragma once

#include "app/core/core_codes.h"
#include "app/models/record/coded_exception.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <memory>
#include <optional>

namespace core {
class NativeLib;
class RopeBridge;
} // namespace core

namespace editor_page {

// Texts this long or longer are never built, read or compared whole on the UI thread.
inline constexpr std::uint64_t kLargeDocumentUnits = 0x20000;

// A document of the editor: a share of a native text buffer, and the text it was built from
// when that text was small. Move-only, so exactly one holder lets the buffer go; the buffer
// itself goes once the last of its holders (this and the editor that shows it) has let go.
class EditorDocument final {
public:
    explicit EditorDocument(std::shared_ptr<core::RopeBridge> buffer,
                            std::optional<QString> source = std::nullopt)
        : m_buffer(std::move(buffer)), m_source(std::move(source))
    {}
    EditorDocument(EditorDocument&&) noexcept = default;
    EditorDocument& operator=(EditorDocument&&) noexcept = default;
    EditorDocument(const EditorDocument&) = delete;
    EditorDocument& operator=(const EditorDocument&) = delete;

    [[nodiscard]] const std::shared_ptr<core::RopeBridge>& buffer() const { return m_buffer; }
    [[nodiscard]] const std::optional<QString>& source() const { return m_source; }
    [[nodiscard]] std::uint64_t length() const;

    // Lets go of this share; later calls do nothing.
    void release() { m_buffer.reset(); }

private:
    std::shared_ptr<core::RopeBridge> m_buffer;
    std::optional<QString> m_source;
};

// A file the native open could read neither as missing nor as text.
class EditorFileSystemError final : public records::CodedException {
public:
    EditorFileSystemError(const std::string& message, QString path)
        : CodedException(message, core::codes::kEditorUnreadable, message, std::nullopt),
          m_path(std::move(path))
    {}
    [[nodiscard]] const QString& path() const { return m_path; }

private:
    QString m_path;
};

// Whether the support library has been initialised, which every native buffer needs.
[[nodiscard]] bool editorNativeReady(const core::NativeLib* library);

// Encodes a large text to UTF-8; runs on a worker.
using Utf8Encoder = QByteArray (*)(const QString& text);
[[nodiscard]] QByteArray encodeUtf8(const QString& text);

// A small text is built here with every "\r\n" made "\n" (a lone "\r" stays) and kept as the
// source; a large one is encoded by `encode` on a worker and built from the bytes, a refusal of
// them failing with core::DocumentFormatError. Before the library is initialised this fails
// with core::NativeLibStateError.
[[nodiscard]] QCoro::Task<EditorDocument>
createEditorDocument(core::NativeLib& library, QString text, Utf8Encoder encode = &encodeUtf8);

// The file opened by the library: a missing file gives the document of `ifMissing`, text that
// is not UTF-8 fails with core::DocumentFormatError, anything else with EditorFileSystemError
// naming the path. Before the library is initialised this fails at once with
// core::NativeLibStateError and touches no file.
[[nodiscard]] QCoro::Task<EditorDocument> readEditorDocument(core::NativeLib& library, QString path,
                                                             QString ifMissing = {});

} // namespace editor_page
