#pragma once

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <memory>

namespace widgets {
class CodeEditorController;
}

namespace editor_page {

// What the save and leave callbacks are handed: the editor's document as it is when read.
class EditorContent {
public:
    virtual ~EditorContent() = default;

    // Small documents are read here; large ones are decoded from readBytes on a worker.
    [[nodiscard]] virtual QCoro::Task<QString> readText() const = 0;
    // UTF-8. Large documents are encoded on a worker from a copy of the buffer, so that
    // editing may go on meanwhile.
    [[nodiscard]] virtual QCoro::Task<QByteArray> readBytes() const = 0;
};

// The live document of an editing controller, not a copy of it. Reading after the editor has
// gone fails with std::logic_error rather than touching a controller that no longer exists.
class EditedContent final : public EditorContent {
public:
    explicit EditedContent(std::weak_ptr<widgets::CodeEditorController> controller)
        : m_controller(std::move(controller))
    {}

    [[nodiscard]] QCoro::Task<QString> readText() const override;
    [[nodiscard]] QCoro::Task<QByteArray> readBytes() const override;

private:
    [[nodiscard]] std::shared_ptr<widgets::CodeEditorController> controller() const;

    std::weak_ptr<widgets::CodeEditorController> m_controller;
};

} // namespace editor_page
