#pragma once

#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace lumiq {

struct CompletionRowOptions {
    QString label = {};
    // Left out when empty, or when the row has no room for it beside the label column.
    QString detail = {};
    bool selected = false;
    toolkit::TextStyle labelStyle = {};
    toolkit::TextStyle detailStyle = {};
    // The label column's width, shared by every row of the popup.
    double labelWidth = 0.0;
    // The width the row's content has, inside the row's own horizontal padding of 10.
    double availableWidth = 0.0;
    std::function<void()> onPick = {};
};

// One suggestion of an editor's completion popup: the label in a column of the popup's width,
// and the detail after a 16 gap at the end, each at most two lines cut with an ellipsis. The
// selected row lies on the primary container. It never takes the keyboard focus, which stays
// in the editor.
class CompletionRow final : public toolkit::StatelessComponent {
public:
    explicit CompletionRow(CompletionRowOptions options, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kDetailGap = 16.0;

private:
    CompletionRowOptions m_options;
};

} // namespace lumiq
