/*
 * Adapts a CodeEditorController to the FindTarget interface, by reference and without state of its
 * own.
 */
#pragma once

#include "app/widgets/code_editor/find_target.h"

namespace widgets {

class CodeEditorController;

// What the find controller searches and edits: this editor's document, selection and matches.
class CodeEditorFindTarget final : public code_editor::FindTarget {
public:
    explicit CodeEditorFindTarget(CodeEditorController& controller) : m_controller(controller) {}

    [[nodiscard]] const core::RopeBridge& findDocument() const override;
    [[nodiscard]] std::uint64_t findVersion() const override;
    [[nodiscard]] std::uint64_t selectionStart() const override;
    void selectMatch(std::uint64_t start, std::uint64_t end) override;
    void showMatches(const std::vector<std::uint64_t>& ranges, int current) override;
    // Both offsets refer to the text as it is before the edit.
    void replaceRange(std::uint64_t start, std::uint64_t end, const QString& text) override;
    void replaceWholeText(std::shared_ptr<core::RopeBridge> result) override;

private:
    // Borrowed, not owned: the controller has to outlive this object, since every override goes
    // through it.
    CodeEditorController& m_controller;
};

} // namespace widgets
