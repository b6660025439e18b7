#pragma once

#include "app/views/profiles/custom/proxy_link_edit.h"

#include "toolkit/widgets/stateful_component.h"

#include <memory>

namespace views::profiles {

// The look of a proxy's one-link quick edit: the link in a field, the reading's failure under
// it, and Confirm, which takes no presses while the core reads. Closes with the definition to
// apply (a records::Json), or with nothing when the link stayed as it was or on a tap outside.
class ShareLinkDialog final : public toolkit::StatefulComponent {
public:
    explicit ShareLinkDialog(std::shared_ptr<profiles::ProxyLinkDialog> logic,
                             toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_logic(std::move(logic))
    {}

    [[nodiscard]] const std::shared_ptr<profiles::ProxyLinkDialog>& logic() const
    {
        return m_logic;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::shared_ptr<profiles::ProxyLinkDialog> m_logic;
};

} // namespace views::profiles
