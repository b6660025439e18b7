#pragma once

#include "app/models/mitm/mitm_exchange.h"

#include "lumiq_ui/popup/popup_menu_item.h"

#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <string>

namespace features::connection {

// What a row names of a URL: its path ("/" when empty) and query when it has an authority,
// else the URL as it is.
[[nodiscard]] std::string exchangeDisplayPath(const std::string& url);

// One intercepted exchange of a connection: method and path, the failure or the status, and how
// long it took. Tapping opens it; its context menu is the exchange menu.
class MitmExchangeItem final : public toolkit::StatelessComponent {
public:
    MitmExchangeItem(models::MitmExchangeSummary summary, lumiq::PopupMenuItems menu,
                     std::function<void()> onOpen, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_summary(std::move(summary)),
          m_menu(std::move(menu)), m_onOpen(std::move(onOpen))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    models::MitmExchangeSummary m_summary;
    lumiq::PopupMenuItems m_menu;
    std::function<void()> m_onOpen;
};

} // namespace features::connection
