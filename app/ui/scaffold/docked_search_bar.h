#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <functional>

namespace toolkit {
class FocusNode;
class TextEditingController;
} // namespace toolkit

namespace ui {

struct DockedSearchBarOptions {
    // Borrowed from the frame, shared with its bar search; they must outlive the bar.
    toolkit::TextEditingController* controller = nullptr;
    toolkit::FocusNode* focusNode = nullptr;
    std::function<void(const QString&)> onChanged;
    std::function<void()> onCancel;
};

// The search bar docked at the bottom of a sheet or a pushed page: always there, its cancel
// button sliding in beside the field while the field has the focus or holds text.
class DockedSearchBar final : public toolkit::StatefulComponent {
public:
    explicit DockedSearchBar(DockedSearchBarOptions options) : m_options(std::move(options)) {}

    [[nodiscard]] const DockedSearchBarOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr double kHeight = 48;
    static constexpr double kPadding = 16;
    static constexpr double kCancelRoom = 60;

private:
    DockedSearchBarOptions m_options;
};

} // namespace ui
