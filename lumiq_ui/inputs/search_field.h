#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <optional>

namespace toolkit {
class FocusNode;
class TextEditingController;
} // namespace toolkit

namespace lumiq {

struct SearchFieldOptions {
    // Required; owned by the caller and outliving the field.
    toolkit::TextEditingController* controller = nullptr;
    toolkit::FocusNode* focusNode = nullptr;
    bool autofocus = false;
    // None: the extent of a bar-sized tonal button.
    std::optional<double> height = {};
    // Required: the leading glyph.
    GlyphPtr glyph = {};
    // None: the localized "Search".
    std::optional<QString> hintText = {};
    // Told every edit, and the empty text after a clear.
    std::function<void(const QString&)> onChanged = {};
    // The user submitted (Enter or the keyboard's search action).
    std::function<void()> onSubmitted = {};
    // Placed at the end, before the clear button.
    toolkit::ComponentPtr trailing = {};
};

// The kit's one-line search input in a pill without a visible outline: a leading glyph, a hint,
// a clear button once there is text, and the focus ring only for focus that came from the
// keyboard. It draws no background; searches longer than 256 characters are cut.
class SearchField final : public toolkit::StatefulComponent {
public:
    explicit SearchField(SearchFieldOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const SearchFieldOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    SearchFieldOptions m_options;
};

} // namespace lumiq
