#pragma once

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace pelaxon::testing {

// A leaf that runs a callback on each build, the way a component reads what it depends on.
class Probe final : public toolkit::StatelessComponent {
public:
    explicit Probe(std::function<void(toolkit::BuildContext&)> onBuild)
        : m_onBuild(std::move(onBuild))
    {}

    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        m_onBuild(context);
        return toolkit::ConstrainedBox::sized(10, 10);
    }

private:
    std::function<void(toolkit::BuildContext&)> m_onBuild;
};

[[nodiscard]] inline toolkit::ComponentPtr
probe(std::function<void(toolkit::BuildContext&)> onBuild)
{
    return std::make_shared<Probe>(std::move(onBuild));
}

} // namespace pelaxon::testing
