#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace widgets {

// A record as one item of a narrow list: its header over its body on a pressable card one
// surface level above the list.
class RecordListItem final : public toolkit::StatelessComponent {
public:
    RecordListItem(toolkit::ComponentPtr header, toolkit::ComponentPtr body,
                   std::function<void()> onTap = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_header(std::move(header)), m_body(std::move(body)),
          m_onTap(std::move(onTap))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_header;
    toolkit::ComponentPtr m_body;
    std::function<void()> m_onTap;
};

} // namespace widgets
