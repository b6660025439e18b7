#pragma once

#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

// Builds a caller's content in a context of its own, below the scopes a sheet puts around it.
class BuiltContent final : public toolkit::StatelessComponent {
public:
    explicit BuiltContent(toolkit::PageBuilder builder) : m_builder(std::move(builder)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return m_builder(context);
    }

private:
    toolkit::PageBuilder m_builder;
};

} // namespace lumiq
