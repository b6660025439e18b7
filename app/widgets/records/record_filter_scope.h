#pragma once

#include "app/models/record_filter/record_filter.h"

#include "toolkit/widgets/inherited_component.h"

#include <functional>

namespace widgets {

// Lets the parts of a record view (a connection's detail rows, say) add a filter to the view's
// controller. Looking it up makes no dependency and a new scope tells nobody: the add
// operation is all it carries.
class RecordFilterScope final : public toolkit::InheritedComponent {
public:
    using Add = std::function<void(const models::RecordFilter&)>;

    RecordFilterScope(Add add, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_add(std::move(add))
    {}

    // Null without a scope above.
    [[nodiscard]] static const Add* maybeAddOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent&) const override
    {
        return false;
    }

private:
    Add m_add;
};

} // namespace widgets
