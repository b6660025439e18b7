#pragma once

#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/stateless_component.h"

namespace features::connection {

// The three text styles of a record item: the line a user reads first, the plain one, and the
// muted one for what is only context.
struct RecordTextStyles {
    toolkit::TextStyle primary;
    toolkit::TextStyle secondary;
    toolkit::TextStyle tertiary;

    [[nodiscard]] static RecordTextStyles of(toolkit::BuildContext& context);
};

// The "→" between the steps of a route, in the muted style and a monospaced face so that
// arrows line up from row to row.
class RecordArrow final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

} // namespace features::connection
